/*
 * Shows a work order's thread as rows and passes the user's taps on as events or server changes.
 * viewDataChanged() rebuilds the rows when a different record arrives. The rights to send or
 * reopen are worked out from the record and the user on each read, and tested again when the
 * action is invoked.
 */
#include "features/workorders/details/MessageDetailMessageView.h"

#include "features/workorders/Panes.h"
#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "features/workorders/details/TabEvents.h"
#include "platform/device/Device.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/Texts.h"

namespace vz {

// `Success` is the event sent when the change is accepted, so that the page learns which action it
// was.
template <typename Success>
ChangeDone MessageDetailMessageView::awaitChange(const QString& busyText)
{
    m_wait = BusyWait(this, busyText);
    return m_changes.bind<ChangeOutcome>([this](ChangeOutcome outcome) {
        m_wait.end();
        isAccepted(outcome) ? dispatch(Success{}) : dispatch(OpenErrorDialog{});
    });
}

void MessageDetailMessageView::viewDeficiencies(int entry)
{
    if (!m_entries.holds(entry))
        return;
    dispatch(ViewDeficienciesEvent{m_entries.at(entry).deficiencies});
}

void MessageDetailMessageView::openFile(int entry, int file)
{
    if (!m_entries.holds(entry))
        return;
    const auto attached = m_entries.at(entry).files.value(file);
    if (!attached)
        return;
    const auto sayNothingOpensIt = [this] { showToast(this, Texts::get(u"air.error.CannotOpenFile"_s)); };
    // Opening can fail at once, by the return value, or later, through the callback; both show the
    // same notice.
    if (!Device::current().openUrl(downloadUrlOf(*attached, signedInUser()), {this, sayNothingOpensIt}))
        sayNothingOpensIt();
}

void MessageDetailMessageView::sendToServiceProvider()
{
    if (!canSendToSP() || m_wait.isActive())
        return;
    const QString sending = Texts::get(u"air.prompt.Sending"_s) + "..."_L1;
    sendMessageToProvider(m_message->id(), awaitChange<SendToSPComplete>(sending));
}

void MessageDetailMessageView::reopen()
{
    if (canReopen() && !m_wait.isActive())
        reopenMessage(m_message->id(), awaitChange<ReopenEvent>());
}

bool MessageDetailMessageView::canSendToSP() const
{
    const CurrentUser& user = signedInUser();
    return m_message && user.isClientUser() && user.hasClientSendMessageToSPRole()
           && !m_message->sentToServiceProvider() && !isFiledFor(user, *m_message);
}

bool MessageDetailMessageView::canReopen() const
{
    return m_message && isFiledFor(signedInUser(), *m_message) && signedInUser().hasWorkOrderEditRole();
}

void MessageDetailMessageView::viewDataChanged()
{
    // Takes the new record and compares the old one in one step. An unchanged record leaves the
    // rows alone, which keeps the reader's place.
    if (std::exchange(m_message, viewData(routes::messageThread)) == viewData(routes::messageThread))
        return;
    std::vector<ThreadEntry> entries;
    for (const auto& detail : orEmpty(m_message).messageDetails())
        entries.emplace_back(*detail);
    m_entries.setRows(std::move(entries));
    emit messageChanged();
}

void MessageDetailMessageView::remove()
{
    // After this no answer reaches the view; the server change itself goes on.
    m_changes.cancel();
    m_wait.end();
}

} // namespace vz
