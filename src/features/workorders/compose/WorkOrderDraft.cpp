#include "features/workorders/compose/WorkOrderDraft.h"

#include "features/questions/AnswerRules.h"
#include "model/workorders/DueDate.h"
#include "platform/records/Conversions.h"

namespace vz {

bool WorkOrderDraft::isComplete(const WorkOrderDataManager& data) const
{
    const bool hasTexts = !subject.trimmed().isEmpty() && !message.trimmed().isEmpty();
    const bool hasRecipient = data.isClient() || isInternal || data.clientRecipients().isAnyoneSelected();
    const bool hasType = data.messageTypes().isEmpty() || data.messageTypes().find(&MessageType::selected);
    return !locationID.isEmpty() && hasTexts && hasRecipient && hasType
           && areAnswersAcceptable(data.customQuestionTemplates());
}

Post WorkOrderDraft::toPost(const WorkOrderDataManager& data) const
{
    Post post;
    post.addAppVersion();
    post.add(u"internal"_s, isInternal);
    post.add(u"serviceLocationID"_s, locationID);
    post.addText(u"subject"_s, subject);
    post.addText(u"message"_s, message);
    if (!data.isClient() && !isInternal)
        post.addText(u"hiddenNote"_s, hiddenNote);
    post.add(data.isClient() ? u"clientPriorityID"_s : u"spPriorityID"_s, priorityID);
    if (dueDate.isValid()) {
        const DueDateText text = DueDateText::of({dueDate.date(), dueDate.time(), Qt::UTC});
        post.add(u"dueDate"_s, text.date);
        post.add(u"dueTime"_s, text.time);
    }
    post.add(u"subLocSec"_s, commaSeparated(placeIDs));
    post.addRecipients(data.clientRecipients(), data.spRecipients());
    if (!data.messageTypes().isEmpty())
        post.add(u"messageTypeIDsCSV"_s, data.getMessageTypeIDsCSV());
    post.addAnswers(data.customQuestionTemplates());
    return post;
}

Post::InternalFiles WorkOrderDraft::internalFiles(const WorkOrderDataManager& data) const
{
    using enum Post::InternalFiles;
    return data.isClient() ? None : isInternal ? All : Flagged;
}

} // namespace vz
