#pragma once

#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

namespace vz {

namespace routes {
/// Takes the user name as it was typed on the login screen.
inline constexpr Route<QString> forgotPassword{"ForgotPasswordScreen"};
} // namespace routes

/// Asks the server to mail a password-reset link.
class ForgotPasswordView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString initialUserName READ initialUserName CONSTANT)
    Q_PROPERTY(QString passwordErrorString MEMBER m_passwordErrorString NOTIFY answered)
    Q_PROPERTY(bool mailSent MEMBER m_mailSent NOTIFY answered)
public:
    Q_INVOKABLE void submit(const QString& userName);

    QString initialUserName() const { return viewData(routes::forgotPassword); }

signals:
    void answered();

protected:
    void remove() override;

private:
    void showResult(const Value& result);
    void showFault(const Fault& fault);
    void showOutcome(const QString& error);

    RemoteObject m_loginRO{destinations::login};
    BusyWait m_wait;
    QString m_passwordErrorString;
    bool m_mailSent = false;
};

} // namespace vz
