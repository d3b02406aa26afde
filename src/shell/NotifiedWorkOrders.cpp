/*
 * Brings the user to the work order that a link or a push notification names. A link, or a
 * notification on a desktop, goes to open() and on to show(); elsewhere a notification is first
 * offered in a dialog, whose View leads to open(). m_messageID and m_title hold the order named
 * last, and m_isLoadingMessage is set from the first request until finish(), so requests in
 * between replace the target without starting a second run.
 */
#include "shell/NotifiedWorkOrders.h"

#include "platform/Literals.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <QRegularExpression>

namespace vz {
namespace {

QString messageIDIn(const QString& link)
{
    // The whole link must match: the number 123 after the scheme, with or without a final slash,
    // gives "123". Anything more gives an empty string, which the callers take as not a work
    // order.
    static const QRegularExpression workOrderLink(uR"(\Aderurederar://([0-9]+)/?\z)"_s);
    return workOrderLink.match(link).captured(1);
}

DialogText offerOf(const QString& title, bool discardsDraft)
{
    QStringList lines;
    if (!title.isEmpty())
        lines.append(title);
    if (discardsDraft)
        lines.append(Texts::get(u"air.prompt.ViewingDiscardsDraft"_s));
    return {.icon = IconText::workOrders,
            .title = Texts::get(u"air.prompt.WorkOrderNotification"_s),
            .message = lines.join(u'\n'),
            .okLabel = Texts::get(u"air.prompt.ViewNotified"_s),
            .cancelLabel = Texts::get(u"prompt.Close"_s),
            .warns = discardsDraft};
}

bool isDesktop()
{
    return Device::current().facts().system == DeviceFacts::System::Desktop;
}

} // namespace

void NotifiedWorkOrders::takeLink(const QString& link)
{
    const QString messageID = messageIDIn(link);
    if (messageID.isEmpty())
        return;
    m_messageID = messageID;
    m_title.clear();
    // If a run is under way it is not started again; show() reads m_messageID when it gets there.
    if (!std::exchange(m_isLoadingMessage, true))
        open();
}

void NotifiedWorkOrders::takeNotification(const Map<QString>& parameters)
{
    const QString messageID = messageIDIn(parameters.value(u"l"_s));
    if (messageID.isEmpty())
        return;
    m_messageID = messageID;
    m_title = parameters.value(u"title"_s);
    if (std::exchange(m_isLoadingMessage, true)) {
        if (m_dialog && m_dialog->isOpen())
            offer(); // Its View opens the one named last.
        return;
    }
    isDesktop() ? open() : offer();
}

void NotifiedWorkOrders::finish()
{
    if (m_dialog && m_dialog->isOpen())
        return; // A page that has loaded beneath the dialog does not answer it.
    // Drops a show() that still waits for a drawer to close.
    m_opening.cancel();
    m_messageID.clear();
    m_title.clear();
    m_isLoadingMessage = m_isAnswered = m_hasShownTitle = false;
}

void NotifiedWorkOrders::offer()
{
    pushNotificationDialog().setText(offerOf(m_title, isDraftAtStake()));
    // The dialog has told the title, so tellTitle() does not repeat it in a toast.
    m_hasShownTitle = true;
    if (!m_dialog->isOpen())
        m_dialog->open();
}

void NotifiedWorkOrders::open()
{
    AbstractDrawer* drawer = m_application.stage().currentDrawer();
    if (!drawer)
        return show();
    // Later, since the wait may end in the midst of another change of the stack.
    const auto goOn = m_opening.bind<>([this] { show(); });
    // Registered before the drawer is told to close, so that its closing cannot be missed.
    drawer->onceClosed({this, [goOn] { callLater(goOn); }});
    drawer->closeDrawer();
}

void NotifiedWorkOrders::show()
{
    const auto user = AppData::getInstance().currentUser();
    if (!user) {
        finish();
        if (!m_application.isShowing(routes::logIn))
            m_application.popAllAndPushViews({routes::logIn()});
        return;
    }
    // Asks about the draft even after a link. Once the user has chosen View, m_isAnswered keeps
    // the question from coming back.
    if (!m_isAnswered && isDraftAtStake())
        return offer();
    if (!m_application.saveBeforeLeaving())
        return finish();

    // A copy, because finish() clears the member and the page must keep its number if that happens
    // while it loads.
    const QString messageID = m_messageID;
    tellTitle();
    if (auto* page = dynamic_cast<WorkOrderPage*>(m_application.navigator().activeView()))
        return page->loadMessage(messageID);
    m_application.stage().closeAllPopUps();
    m_application.popAllAndPushViews(stackToWorkOrder(*user, m_application.isTablet(), messageID));
}

/// Only the active view can hold a draft: the others that the stack holds are not alive.
bool NotifiedWorkOrders::isDraftAtStake() const
{
    // Text still in an editor has to be committed first, or it would not count as a draft.
    commitTypedText();
    const auto* holder = dynamic_cast<const DraftHolder*>(m_application.navigator().activeView());
    return holder && holder->holdsDraft();
}

void NotifiedWorkOrders::tellTitle()
{
    if (!m_title.isEmpty() && !std::exchange(m_hasShownTitle, true))
        showToast(&m_application.navigator(), m_title);
}

Dialog& NotifiedWorkOrders::pushNotificationDialog()
{
    if (!m_dialog) {
        m_dialog = m_application.stage().create<Dialog>(u"OkCancelDialog"_s, &m_application.navigator());
        m_dialog->setObjectName("pushNotificationDialog");
        connect(m_dialog, &PopUp::closed, this, [this](bool view) {
            if (!view)
                return finish();
            // Set before open(), since show() would otherwise offer the same order again over the
            // same draft.
            m_isAnswered = true;
            open();
        });
    }
    return *m_dialog;
}

} // namespace vz
