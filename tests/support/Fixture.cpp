/*
 * Installs one fixed set of settings through a static call, so a later call starts again from the
 * same values.
 */
#include "support/Fixture.h"

#include "platform/Settings.h"

namespace vz::test {

void useTestSettings()
{
    Settings::setCurrent({
        .serverUrl = QUrl(u"https://server.example/"_s),
        .spID = u"1"_s,
        .webDomain = u"codes.example"_s,
        .iPhoneMapUrl = u"https://iphone-maps.example/"_s,
        .otherMapUrl = u"https://maps.example/"_s,
    });
}

} // namespace vz::test
