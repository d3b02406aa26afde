/*
 * Holds one set of settings for the whole process. It stays empty until setCurrent() fills it, for
 * instance with builtIn(), and no lock guards it.
 */
#include "platform/Settings.h"

#include "BuildSettings.h"

namespace vz {

namespace {

Settings& currentSettings()
{
    static Settings settings;
    return settings;
}

} // namespace

Settings Settings::builtIn()
{
    return {
        .serverUrl = QUrl(build::serverUrl.toString()),
        .spID = build::spID.toString(),
        .webDomain = build::webDomain.toString(),
        .iPhoneMapUrl = build::iPhoneMapUrl.toString(),
        .otherMapUrl = build::otherMapUrl.toString(),
        .chooserKey = build::chooserKey.toString(),
        .pushUrl = QUrl(build::pushUrl.toString()),
    };
}

QString Settings::appVersion()
{
    return build::version.toString();
}

const Settings& Settings::current()
{
    return currentSettings();
}

void Settings::setCurrent(Settings settings)
{
    // Assigns in place, so references that current() gave out earlier show the new values.
    currentSettings() = std::move(settings);
}

} // namespace vz
