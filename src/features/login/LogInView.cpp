#include "features/login/LogInView.h"

#include "features/login/ForgotPasswordView.h"
#include "platform/Digest.h"
#include "platform/Literals.h"
#include "shell/DERurederar.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/Texts.h"

namespace vz {

void LogInView::login(const QString& userName, const QString& password)
{
    finishTyping(stage());
    if (m_loggingIn)
        return;
    if (userName.trimmed().isEmpty() || password.trimmed().isEmpty())
        return app().setLoginErrorString(Texts::get(u"air.error.InvalidUserNamePassword"_s));
    setLoggingIn(true);
    app().login(userName.trimmed(), md5Hex(password.trimmed()));
}

void LogInView::openForgotPassword(const QString& userName)
{
    push(routes::forgotPassword(userName));
    app().setLoginErrorString({});
}

QString LogInView::deviceName() const
{
    const DeviceFacts facts = Device::current().facts();
    return facts.model.isEmpty() ? facts.osDescription : u"%1, %2"_s.arg(facts.model, facts.osDescription);
}

QString LogInView::screenSize() const
{
    const QSize size = Device::current().facts().screenSize;
    return u"%1 × %2"_s.arg(size.width()).arg(size.height());
}

void LogInView::initialize()
{
    app().refreshStatusBar(false);
    connect(&app(), &DERurederar::loginErrorStringChanged, this, [this] {
        if (!app().loginErrorString().isEmpty())
            setLoggingIn(false);
    });
}

void LogInView::activate()
{
    if (InspectionDAO().getLegacyInspectionCount() > 0)
        convertLegacyInspections();
}

void LogInView::setLoggingIn(bool loggingIn)
{
    m_loggingIn = loggingIn;
    emit loggingInChanged();
}

void LogInView::convertLegacyInspections()
{
    const BusyWait wait(this, Texts::get(u"air.prompt.UpdatingDatabase"_s));
    wait.onceOpen({this, [wait] {
                       InspectionDAO().updateLegacyInspections();
                       wait.end();
                   }});
}

} // namespace vz
