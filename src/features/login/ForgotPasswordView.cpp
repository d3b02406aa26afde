#include "features/login/ForgotPasswordView.h"

#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/Texts.h"

namespace vz {

void ForgotPasswordView::submit(const QString& userName)
{
    finishTyping(stage());
    if (m_wait.isActive())
        return;
    m_wait = BusyWait(this);
    m_loginRO.call(u"forgotPassword"_s, {userName.isNull() ? u""_s : userName}, {this, &ForgotPasswordView::showResult},
                   {this, &ForgotPasswordView::showFault});
}

void ForgotPasswordView::remove()
{
    m_loginRO.cancelAll();
    m_wait.end();
}

void ForgotPasswordView::showResult(const Value& result)
{
    const bool isUnknown = result.to<QString>() == "invalid username"_L1;
    showOutcome(isUnknown ? Texts::get(u"air.prompt.UsernameDoesNotMatchRecords"_s) : QString());
}

void ForgotPasswordView::showFault(const Fault&)
{
    showOutcome(Texts::get(u"air.error.ErrorConnectingToServer"_s));
}

void ForgotPasswordView::showOutcome(const QString& error)
{
    m_wait.end();
    m_passwordErrorString = error;
    m_mailSent = error.isNull();
    emit answered();
}

} // namespace vz
