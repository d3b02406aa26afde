#pragma once

#include "platform/Literals.h"

#include <QString>

namespace vz {

class ExtensionContext;

/// The utilities extension of iOS, with harmless answers everywhere else.
class iOSUtils {
public:
    static constexpr auto extensionID = "com.didovaz.iOSUtils"_L1;

    static constexpr auto CONNECTION_TYPE_WIFI = "wifi"_L1;
    static constexpr auto CONNECTION_TYPE_LAC = "local area connection"_L1;
    static constexpr auto CONNECTION_TYPE_MOBILE = "mobile"_L1;
    static constexpr auto NOT_CONNECTED = "not connected"_L1;

    /// The status bar with dark text, and with light text.
    static constexpr auto UIStatusBarStyleDefault = "UIStatusBarStyleDefault"_L1;
    static constexpr auto UIStatusBarStyleLightContent = "UIStatusBarStyleLightContent"_L1;

    static iOSUtils getInstance();

    bool hasCameraPermissions() const;
    void refreshStatusBar(const QString& statusbarstyle) const;
    void hideStatusBar(const QString& hidden = u"NO"_s) const;
    /// One of the four texts above, on every kind of device.
    QString getConnectionType() const;

private:
    explicit iOSUtils(ExtensionContext* context) : m_context(context) {}

    ExtensionContext* m_context;
};

} // namespace vz
