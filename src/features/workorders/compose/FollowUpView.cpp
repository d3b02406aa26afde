/*
 * Runs a form about an existing message from loading to closing. begin() keeps the message and
 * calls load(), whose answers are counted until takeLoad() fills the form; send() then lets
 * submit() check it and call post(), and takeOutcome() closes the view or leaves it open with the
 * reason. m_wait covers both phases and also keeps send() from starting a second post.
 */
#include "features/workorders/compose/FollowUpView.h"

#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

const QString noConnection = u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s;

} // namespace

void FollowUpView::send()
{
    if (!m_isLoaded || m_wait.isActive() || !isActive())
        return;
    finishTyping(stage());
    submit();
}

void FollowUpView::remove()
{
    m_service.removeListeners();
    m_wait.end();
}

void FollowUpView::begin(Ref<Message> message, Callback<> onPosted)
{
    if (!message || message->id().isEmpty())
        return;
    m_message = std::move(message);
    m_onPosted = std::move(onPosted);
    emit messageChanged();
    m_wait = BusyWait(this);
    load();
}

WorkOrderDataManager::Answer FollowUpView::awaitedAnswer()
{
    // Counts up for each request and down in takeLoad(). With two requests the first answer leaves
    // 1 and returns, the second leaves 0 and fills the form.
    ++m_pendingLoads;
    return {{this, &FollowUpView::takeLoad}, {this, &FollowUpView::failToLoad}};
}

void FollowUpView::post(Operation operation, const Post& record)
{
    m_wait = BusyWait(this, Texts::get(u"air.prompt.Sending"_s) + "..."_L1);
    m_wait.onceOpen({this, [this, operation, record] {
                         // remove() may have ended the wait before it opened; then nothing may be
                         // sent any more.
                         if (!m_wait.isActive())
                             return;
                         posting();
                         (m_service.*operation)(record, {this, &FollowUpView::takeOutcome});
                     }});
}

void FollowUpView::takeLoad()
{
    if (--m_pendingLoads > 0)
        return;
    fillForm();
    // Taken after fillForm(), so that what the form was filled with does not count as a draft.
    m_loadedContent = formContent();
    m_isLoaded = true;
    emit isLoadedChanged();
    m_wait.end();
}

void FollowUpView::failToLoad()
{
    // The listeners go first, so that answers to the other requests no longer arrive while the
    // view is closing.
    m_service.removeListeners();
    m_wait.end({this, [this] {
                    showToast(this, Texts::get(noConnection));
                    pop();
                }});
}

void FollowUpView::takeOutcome(const Ending& ending)
{
    if (ending.outcome == WorkOrderDataManager::Outcome::Sent) {
        m_wait.end();
        m_onPosted();
        showToast(this, sentText());
        return goBack();
    }
    // The view stays open with its content, and since the wait has ended the user can send again.
    m_wait.end({this, [this, text = ending.failureText(noConnection)] { showToast(this, text); }});
}

} // namespace vz
