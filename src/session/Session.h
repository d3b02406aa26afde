#pragma once

#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "session/PushRegistration.h"

#include <QObject>

namespace vz {

class CurrentUser;

/// Who is signed in. The server decides when it can be reached, and the users stored on the device when it cannot.
class Session : public QObject {
    Q_OBJECT

public:
    bool isLoggedIn() const { return m_isLoggedIn; }
    PushRegistration& push() { return m_push; }

    /// Signs the user of the last run in at once and without the network, unless that user logged out.
    void quickLogin();
    /// Ends in signedIn() or refused().
    void login(const QString& userName, const QString& credential);
    /// Asks the server whether the signed-in user still is who they were. Ends in refused() or in silence.
    void revalidate();
    /// Forgets the user and AppData, and cancels every remote call. What is stored of their work stays.
    void end();

signals:
    void signedIn();
    /// `reason` is a text for the user. A session that is refused must be ended.
    void refused(const QString& reason);

private:
    void callLoginUser(const QDateTime& lastSynced);
    void takeAnswer(const Value& answer);
    void takeFault(const Fault& fault);
    void validateUser(const Ref<CurrentUser>& user);
    void completeSignIn(const Ref<CurrentUser>& user, bool disconnectsRatings);
    void enter(const Ref<CurrentUser>& user, bool disconnectsRatings);
    void refuse(const QString& reasonKey);

    RemoteObject m_loginRO{destinations::login};
    PushRegistration m_push;
    QString m_userName;
    QString m_credential;
    bool m_isLoggedIn = false;
};

} // namespace vz
