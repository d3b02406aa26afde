/*
 * Checks the form's draft, sends it and deals with the outcome. send() reads the inputs into a
 * WorkOrderDraft and either marks what is missing or opens the busy dialog, after which a short
 * delay leads to prepAndSendWorkOrder(). That adds the attachments and makes the request, whose
 * ending arrives in takeOutcome(). m_sendWait is the state of a running send: while it is active,
 * canSend() refuses another. m_missingParts holds the marks between a refused send and the next
 * one.
 */
#include "features/questions/QuestionList.h"
#include "features/workorders/InboxState.h"
#include "features/workorders/compose/FileAttachmentGroup.h"
#include "features/workorders/compose/PlacePicker.h"
#include "features/workorders/compose/WorkOrderNewView.h"
#include "session/AppData.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/forms/FocusFollower.h"
#include "ui/kit/pickers/DatePickerButton.h"
#include "ui/kit/pickers/SelectionList.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <algorithm>
#include <array>

namespace vz {
namespace {

/// The busy dialog shows only after this long, and reading the attachments would hold it up.
constexpr std::chrono::milliseconds sendDelay{500};

} // namespace

bool WorkOrderNewView::canSend() const
{
    // Says nothing about whether the form is filled in. That is checked in send(), which can then
    // show the user what is missing.
    return m_isViewCreated && !areQuestionsMissing() && !isSending();
}

void WorkOrderNewView::send()
{
    if (!canSend())
        return;
    // Comes before draft(), which reads the text properties of the inputs.
    finishTyping(stage());
    const WorkOrderDraft values = draft();
    m_missingParts = values.missing(m_dataManager);
    part<QuestionList>("questionList").markUnanswered();
    emit stateChanged();
    if (!m_missingParts.isEmpty()) {
        FocusFollower::of(part<QQuickItem>("form")).revealFirstMissing();
        return showMessage(this, {.icon = IconText::alert,
                                  .title = Texts::get(u"air.error.WorkOrderIncomplete"_s),
                                  .message = Texts::get(u"air.error.WorkOrderIncompleteHint"_s)});
    }

    const auto attachments = RefList<Attachment>::from(part<FileAttachmentGroup>("fileAttachmentGroup").attachments());
    // The post is built from the values that were just checked, so later changes to the inputs
    // during the delay do not reach it.
    const std::function<void()> sendAsValidated =
        std::bind_front(&WorkOrderNewView::prepAndSendWorkOrder, this, values.toPost(m_dataManager), attachments,
                        values.internalFiles(m_dataManager));
    m_sendWait = BusyWait(this, Texts::get(u"air.prompt.Sending"_s) + "..."_L1);
    m_sendWait.onceOpen({this, [this, sendAsValidated] {
                             // The send can have been ended before the dialog opened, for example
                             // by remove(). The timer must not start then.
                             if (isSending())
                                 m_sendDelay.start(sendDelay, sendAsValidated);
                         }});
    emit stateChanged();
}

void WorkOrderNewView::recheckMarks()
{
    if (m_missingParts.isEmpty())
        return;
    // Marks are only taken away here, not added. If two parts were marked and one has been filled
    // in, the other keeps its mark; a part that has become empty since gets one at the next send.
    const QStringList stillMissing = draft().missing(m_dataManager);
    if (m_missingParts.removeIf([&stillMissing](const QString& name) { return !stillMissing.contains(name); }) > 0)
        emit stateChanged();
}

QVariantMap WorkOrderNewView::missingParts() const
{
    QVariantMap parts;
    for (const QString& name : m_missingParts)
        parts.insert(name, true);
    return parts;
}

bool WorkOrderNewView::holdsDraft() const
{
    const WorkOrderDraft values = draft();
    // Text of nothing but spaces is no draft, and neither is a chosen priority by itself.
    const bool hasText = std::ranges::any_of(std::array{values.subject, values.message, values.hiddenNote},
                                             [](const QString& text) { return !text.trimmed().isEmpty(); });
    return hasText || !values.locationID.isEmpty() || values.isInternal || values.dueDate.isValid()
           || !part<FileAttachmentGroup>("fileAttachmentGroup").attachments().isEmpty();
}

WorkOrderDraft WorkOrderNewView::draft() const
{
    const auto textOf = [this](const char* input) { return part<QQuickItem>(input).property("text").toString(); };
    // The picker's entries come from this same list, so its index can be used here directly. An
    // index outside the list, such as -1, gives an empty ID.
    const auto priorities = AppData::getInstance().serviceProviderPriorities();
    const int priority = part<SelectionList>("prioritiesList").selectedIndex();
    return {.locationID = m_locationID,
            .subject = textOf("subjectInput"),
            .message = textOf("messageInput"),
            .hiddenNote = textOf("internalNoteInput"),
            .isInternal = m_isInternal,
            .priorityID = priority >= 0 && priority < priorities.size() ? priorities.at(priority)->id() : u""_s,
            .dueDate = part<DatePickerButton>("dueDatePicker").selectedDate(),
            .placeIDs = part<PlacePicker>("placePicker").chosenIDs()};
}

void WorkOrderNewView::prepAndSendWorkOrder(Post post, const RefList<Attachment>& attachments,
                                            Post::InternalFiles internalFiles)
{
    // A non-empty text is the reason why the attachments cannot be sent. The request is then not
    // made, and the form keeps its content.
    if (const QString error = post.addAttachments(attachments, internalFiles); !error.isEmpty())
        return endSending({this, [this, error] { showError(this, error); }});
    m_dataManager.createNewWorkOrder(post, {this, &WorkOrderNewView::takeOutcome});
}

void WorkOrderNewView::takeOutcome(const WorkOrderDataManager::Ending& ending)
{
    // Any outcome but Sent leaves the form filled, so the user can send it again.
    if (ending.outcome != WorkOrderDataManager::Outcome::Sent) {
        const QString text = ending.failureText(u"air.prompt.SendingWOFailedCheckConnection"_s);
        return endSending({this, [this, text] { showToast(this, text); }});
    }

    InboxState::current().needsRefresh = true;
    endSending();
    // A view that another has covered meanwhile cannot be popped, and must not offer the same draft again.
    if (isActive() && !isHomeView() && !backLogsOut())
        return leave();
    // Reached on the home view too, which stays open and starts over with an empty form.
    clearForm();
    showToast(this, Texts::get(u"air.prompt.MessageSentSuccessfully"_s));
}

void WorkOrderNewView::endSending(Callback<> onceClosed)
{
    // The callback goes to the dialog, so the error or toast appears once it has closed. The
    // signal then makes canSend and isSending be read again.
    m_sendWait.end(std::move(onceClosed));
    emit stateChanged();
}

} // namespace vz
