#pragma once

#include <QString>
#include <QUrl>

namespace vz {

/// What differs between the builds for different providers and servers.
struct Settings {
    QUrl serverUrl; ///< Ends with "/".
    QString spID;
    QString webDomain; ///< Of the links in printed codes.
    QString iPhoneMapUrl;
    QString otherMapUrl;
    QString chooserKey;
    QUrl pushUrl;

    /// As this build was configured; see cmake/Settings.cmake.
    static Settings builtIn();
    static QString appVersion();

    static const Settings& current();
    static void setCurrent(Settings settings);
};

} // namespace vz
