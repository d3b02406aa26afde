/*
 * Checks the form of a new work order and turns it into a Post. The check and the post both
 * combine the draft's own fields with the flags and answers in the data manager, so its data has
 * to belong to the draft's location.
 */
#include "features/workorders/compose/WorkOrderDraft.h"

#include "features/questions/AnswerRules.h"
#include "model/workorders/DueDate.h"
#include "platform/records/Conversions.h"

namespace vz {

QStringList WorkOrderDraft::missing(const WorkOrderDataManager& data) const
{
    // Client users and internal work orders need no client recipient.
    const bool hasRecipient = data.isClient() || isInternal || data.clientRecipients().isAnyoneSelected();
    // A location without message types asks for none; a locked type counts as selected.
    const bool hasType = data.messageTypes().isEmpty() || data.messageTypes().find(&MessageType::selected);
    const std::pair<bool, const char16_t*> parts[] = {
        {!locationID.isEmpty(), u"serviceLocations"},
        {!subject.trimmed().isEmpty(), u"subjectInput"},
        {!message.trimmed().isEmpty(), u"messageInput"},
        {hasRecipient, u"clientContactsGroup"},
        {hasType, u"possibleMessageTypesList"},
        {areAnswersAcceptable(data.customQuestionTemplates()), u"questions"},
    };
    QStringList names;
    for (const auto& [present, name] : parts) {
        if (!present)
            names.append(QString::fromUtf16(name));
    }
    return names;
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
        // The date and time of the wheels are relabelled as UTC, not converted: 14:30 stays 14:30
        // whatever the device's zone.
        const DueDateText text = DueDateText::of({dueDate.date(), dueDate.time(), Qt::UTC});
        post.add(u"dueDate"_s, text.date);
        post.add(u"dueTime"_s, text.time);
    }
    post.add(u"subLocSec"_s, commaSeparated(placeIDs));
    post.addRecipients(data.clientRecipients(), data.spRecipients());
    // With types present the key is sent even if the list of IDs comes out empty.
    if (!data.messageTypes().isEmpty())
        post.add(u"messageTypeIDsCSV"_s, data.getMessageTypeIDsCSV());
    post.addAnswers(data.customQuestionTemplates());
    return post;
}

Post::InternalFiles WorkOrderDraft::internalFiles(const WorkOrderDataManager& data) const
{
    using enum Post::InternalFiles;
    // isClient is tested first, so a client's draft gives None even when isInternal is set.
    return data.isClient() ? None : isInternal ? All : Flagged;
}

} // namespace vz
