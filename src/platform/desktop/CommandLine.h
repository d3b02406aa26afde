#pragma once

#include "platform/Settings.h"

#include <QSize>
#include <QStringList>

#include <variant>

namespace vz {

/// The settings of this run, and what stands in for a phone or a tablet on the desktop.
struct LaunchOptions {
    Settings settings;
    QString dataFolder; ///< Absolute.
    QSize screenSize;
    QString language;   ///< Absent for the system's.
    QString cameraPath; ///< The picture, or the folder of pictures, that the camera sees.
    QString invokeUrl;
};

/// Where a start is to run, and the link that it brings. That is all a start needs to hand its link to a copy that
/// runs there already.
struct StartPlace {
    QString dataFolder; ///< Absolute.
    QString invokeUrl;
};

/// The application is not to start: help or the version was asked for, or a value is bad.
struct EarlyExit {
    QString message;
    int code = 0;

    /// Prints the message and gives the code.
    int report() const;
};

/// `arguments` begins with the program's name. Checks only the data folder and the link, so that a link handler that
/// passes the link alone reaches the running copy whatever the built-in settings lack.
std::variant<StartPlace, EarlyExit> parseStartPlace(const QStringList& arguments);
/// Checks everything, for the copy that is to run. What the arguments leave open comes from `defaults`.
std::variant<LaunchOptions, EarlyExit> parseCommandLine(const QStringList& arguments, const Settings& defaults);

} // namespace vz
