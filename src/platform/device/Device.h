#pragma once

#include "platform/Callback.h"

#include "platform/Ambient.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QUrl>

namespace vz {

class ExtensionContext;

struct DeviceFacts {
    enum class System { Desktop, Android, IOS };

    System system = System::Desktop;
    QString osDescription; ///< Name and version of the operating system.
    QString model;         ///< Empty where the device has none to name, as on a desktop.
    QSize screenSize;      ///< The full screen, in physical pixels.
    double screenDpi = 160;
};

/// Unmetered is every free connection that is not known to be a cable.
enum class ConnectionType { None, Mobile, Unmetered, Wired };

/// The phone, tablet or desktop that the application runs on.
class Device : public QObject, public Ambient<Device> {
    Q_OBJECT

public:
    virtual DeviceFacts facts() const = 0;
    /// The locale for dates, such as "en_US".
    virtual QString locale() const = 0;
    /// The language that the user reads, such as "en-AU" or "fr".
    virtual QString language() const = 0;
    virtual ConnectionType connectionType() const = 0;
    /// The application's private folder, which exists.
    virtual QString storageDirectory() const = 0;

    /// Hands a web, "tel:" or "mailto:" link to the system. False when nothing there has taken it; `notOpened` runs
    /// when the system took it but then found nothing that opens it.
    virtual bool openUrl(const QUrl& url, Callback<> notOpened = {}) = 0;
    /// Asks the system not to suspend the application while it is in the background.
    virtual void setKeepRunning(bool keepRunning) = 0;
    /// The native extension with this id, which lives as long as the device; null where it is not installed.
    virtual ExtensionContext* extensionContext(QLatin1StringView id) = 0;

signals:
    void activated();
    void deactivated();
    void aboutToQuit();
    /// The application was started with a link, or was sent one while running.
    void invoked(const QString& url);
};

} // namespace vz
