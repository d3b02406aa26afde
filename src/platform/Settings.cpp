#include "platform/Settings.h"

namespace vz {

namespace {

Settings& currentSettings()
{
    static Settings settings;
    return settings;
}

} // namespace

const Settings& Settings::current()
{
    return currentSettings();
}

void Settings::setCurrent(Settings settings)
{
    currentSettings() = std::move(settings);
}

} // namespace vz
