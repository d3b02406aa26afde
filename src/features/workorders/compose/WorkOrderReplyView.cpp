/*
 * Fills, checks and posts the form for a reply or an internal note. initialize() takes the mode
 * and the message from the route data, load() asks for the form's data and questions, and
 * fillForm() shows them. submit() checks text and answers together, then builds the record and
 * hands it to post(). Two things steer the form: m_isInternalNote, the mode it was opened in, and
 * isInternal(), which is also true when the provider's staff reply to an internal message.
 */
#include "features/workorders/compose/WorkOrderReplyView.h"

#include "features/questions/AnswerRules.h"
#include "features/questions/QuestionList.h"
#include "features/workorders/InboxState.h"
#include "features/workorders/compose/FileAttachmentGroup.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/forms/FocusFollower.h"
#include "ui/theme/Texts.h"

namespace vz {

void WorkOrderReplyView::initialize()
{
    const routes::WorkOrderReply reply = viewData(routes::workOrderReply);
    // Set before begin() is given the message, and announced after it, because isInternal()
    // depends on both the flag and the message.
    m_isInternalNote = reply.kind == routes::ReplyKind::InternalNote;
    begin(reply.message, reply.onPosted);
    emit modeChanged();
    listen<ChooserAnswered>(
        [this](const ChooserAnswered& answer) { fileAttachmentGroup().handleDropboxFileSelection(answer.link); });
}

void WorkOrderReplyView::load()
{
    service().getDataForReply(message().serviceLocationID(), isInternal(), awaitedAnswer());
    service().getMTDynamicInspectionsListByMessageID(message().id(), isInternal(), awaitedAnswer());
}

void WorkOrderReplyView::fillForm()
{
    AppData::getInstance().setMaxSingleFileSize(service().maxSingleFileSize());
    part<QuestionList>("questionList").setTemplates(service().customQuestionTemplates());
}

void WorkOrderReplyView::submit()
{
    // All checks run before any is reported, so that one message can name each cause. An empty
    // text and an unanswered required question, for instance, give two sentences joined by a
    // space.
    m_isTextMissing = lacksText();
    emit isTextMissingChanged();
    part<QuestionList>("questionList").markUnanswered();
    const AnswerFaults faults = answerFaultsOf(service().customQuestionTemplates());
    if (m_isTextMissing || faults.isRequiredMissing || faults.isRefused) {
        FocusFollower::of(part<QQuickItem>("form")).revealFirstMissing();
        QStringList causes;
        for (const auto& [applies, key] : {std::pair{m_isTextMissing, u"air.error.ReplyTextMissing"_s},
                                           {faults.isRequiredMissing, u"air.error.RequiredAnswersMissing"_s},
                                           {faults.isRefused, u"air.error.AnswersRefused"_s}}) {
            if (applies)
                causes.append(Texts::get(key));
        }
        return showError(this, causes.join(u' '));
    }

    Post record;
    record.addAppVersion();
    record.add(u"serviceLocationID"_s, message().serviceLocationID());
    record.add(u"messageID"_s, message().id());
    record.add(u"subLocSec"_s, u""_s);
    // A client posts only the message, an internal post carries only the hidden note, and a
    // provider's ordinary reply carries both. At least one is present, because isInternal() is
    // false for clients.
    if (!isInternal())
        record.addText(u"message"_s, textOf("messageInput"));
    if (!isClient())
        record.addText(u"hiddenNote"_s, textOf("internalNoteInput"));
    record.addAnswers(service().customQuestionTemplates());
    // Returns the reason for a refusal, or an empty text. After a refusal nothing is posted.
    const QString refusal = record.addAttachments(fileAttachmentGroup().attachments(), internalFiles());
    if (!refusal.isEmpty())
        return showError(this, refusal);
    // Goes by the mode, not by isInternal(): a reply to an internal message is saved as a reply,
    // although its text is the hidden note.
    post(m_isInternalNote ? &WorkOrderDataManager::saveInternalNote : &WorkOrderDataManager::saveReply, record);
}

void WorkOrderReplyView::posting()
{
    InboxState::current().needsRefresh = true;
}

QString WorkOrderReplyView::sentText() const
{
    return Texts::get(m_isInternalNote ? u"air.prompt.InternalNoteAdded"_s : u"air.prompt.ReplySent"_s);
}

QStringList WorkOrderReplyView::formContent() const
{
    // Three fixed entries come first, then one for each question's answer. Texts are trimmed, so
    // blanks typed around them make no difference, and attachments are represented by their
    // number.
    QStringList content{textOf("messageInput").trimmed(), textOf("internalNoteInput").trimmed(),
                        QString::number(fileAttachmentGroup().attachments().size())};
    for (const auto& questionTemplate : service().customQuestionTemplates().all()) {
        for (const auto& question : questionTemplate->questions().all())
            content.append(question->answer());
    }
    return content;
}

FileAttachmentGroup& WorkOrderReplyView::fileAttachmentGroup() const
{
    return part<FileAttachmentGroup>("fileAttachmentGroup");
}

QString WorkOrderReplyView::textOf(const char* input) const
{
    return part<QQuickItem>(input).property("text").toString();
}

bool WorkOrderReplyView::lacksText() const
{
    // For an ordinary reply by the provider's staff the message is what counts; a hidden note
    // alone does not make up for it.
    return textOf(isInternal() ? "internalNoteInput" : "messageInput").trimmed().isEmpty();
}

void WorkOrderReplyView::recheckText()
{
    // Only removes the mark. An input that becomes empty again is marked at the next submit.
    if (m_isTextMissing && !lacksText()) {
        m_isTextMissing = false;
        emit isTextMissingChanged();
    }
}

Post::InternalFiles WorkOrderReplyView::internalFiles() const
{
    using enum Post::InternalFiles;
    // Clients fall through to None because isInternal() is false for them. An ordinary reply by
    // the provider's staff gets Flagged.
    return isInternal() ? All : isClient() ? None : Flagged;
}

} // namespace vz
