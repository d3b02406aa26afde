#pragma once

#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"

#include <QObject>

namespace vz {

/// Keeps the push service told whose device this is, and remembers whether that user wants notifications.
class PushRegistration : public QObject {
    Q_OBJECT

public:
    PushRegistration();

    bool registerForNotifications() const { return m_registerForNotifications; }
    /// Stores the user's choice, and registers or unregisters the device accordingly.
    void setRegisterForNotifications(bool isWanted);

    /// Takes up the stored choice, at the start of the application.
    void restore();
    /// Registers the device for a signed-in work-order user who wants notifications, and else unregisters it.
    void update();
    /// For a logout.
    void forget();

signals:
    void registerForNotificationsChanged();

private:
    void assign(bool isWanted);
    void tagDevice() const;
    void ensureConfiguration(const QString& personID);

    RemoteObject m_messageRO{destinations::message};
    bool m_registerForNotifications = false;
};

} // namespace vz
