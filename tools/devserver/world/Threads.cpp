/*
 * Creates work orders and fills their threads with entries, text lines, files and answers, then
 * notifies the recipients. A work order has to exist before addEntry(), and an entry before
 * anything is attached to it. notifyRecipients() comes last, since it announces the newest entry
 * of the thread. Records are changed in place and shared through Refs, so later additions show in
 * the world's copy too.
 */
#include "devserver/world/Threads.h"

#include "devserver/world/Answers.h"
#include "devserver/world/Caller.h"

#include <algorithm>

namespace vz::dev {

namespace {

using namespace Constants;
using Origin = CustomMessageStatusType;

constexpr int firstWorkOrderNumber = 24'100;

const Map<QString> contentTypes{
    {"gif", "image/gif"},       {"jpeg", "image/jpeg"}, {"jpg", "image/jpeg"},
    {"pdf", "application/pdf"}, {"png", "image/png"},   {"txt", "text/plain"},
};

// The source is named after whoever the origin stands for: the location for an inspection, the
// client for its own requests and surveys, and the provider for everything else.
Ref<Type> sourceOf(const World& world, const ServiceLocation& location, const QString& originTypeID)
{
    if (originTypeID == Origin::ORIGIN_TYPE_INSPECTION)
        return make<Type>(originTypeID, WO_TYPE_INSPECTION, location.name());
    if (originTypeID == Origin::ORIGIN_TYPE_CLIENT || originTypeID == Origin::ORIGIN_TYPE_CLIENT_SURVEY
        || originTypeID == Origin::ORIGIN_TYPE_ANONYMOUS_SURVEY)
        return make<Type>(originTypeID, WO_TYPE_CLIENT, location.clientName());
    return make<Type>(originTypeID, WO_TYPE_SP, world.serviceProviderName);
}

// Forward leaves the switch and gets its id from the last return.
QString eventIDOf(WorkOrderEvent event, bool isInternal)
{
    switch (event) {
    case WorkOrderEvent::New:
        return isInternal ? EVENT_ID_INTERNAL_NEW_MESSAGE : EVENT_ID_EXTERNAL_NEW_MESSAGE;
    case WorkOrderEvent::Reply:
        return isInternal ? EVENT_ID_INTERNAL_REPLY_MESSAGE : EVENT_ID_EXTERNAL_REPLY_MESSAGE;
    case WorkOrderEvent::Reopen:
        return isInternal ? EVENT_ID_INTERNAL_REOPEN_MESSAGE : EVENT_ID_EXTERNAL_REOPEN_MESSAGE;
    case WorkOrderEvent::Forward:
        break;
    }
    return isInternal ? EVENT_ID_INTERNAL_FORWARD_MESSAGE : EVENT_ID_EXTERNAL_FORWARD_MESSAGE;
}

// Somebody without a configuration gets everything. Otherwise the event must be chosen and so must
// one of the work order's types, which means that a work order without types reaches only those
// who take all types.
bool asksFor(const Ref<PushNotificationConfiguration>& configuration, const WorkOrder& workOrder,
             const QString& eventID)
{
    if (!configuration)
        return true;
    const auto isChosen = [&](const QString& id) { return configuration->messageTypeIDs().contains(id); };
    return configuration->eventIDs().contains(eventID)
           && (configuration->forAllMessageTypes() || std::ranges::any_of(workOrder.messageTypeIDs, isChosen));
}

} // namespace

// The location must exist, because its record is read without a check. An origin without statuses
// leaves the current one null.
WorkOrder& addWorkOrder(World& world, const QString& id, const QString& locationID, const QString& originTypeID,
                        const QString& subject)
{
    const Ref<ServiceLocation> location = world.sites.value(locationID).location;
    const auto statuses = world.workOrderSetup.statusesByOrigin.value(originTypeID);

    const auto message = make<Message>();
    message->setId(id);
    // Counted before the new work order is stored, so the first gets 24100 and the second 24101.
    message->setWorkOrderID(QString::number(firstWorkOrderNumber + world.workOrders.size()));
    message->setSubject(subject);
    message->setClientID(location->clientId());
    message->setClientName(location->clientName());
    message->setServiceLocationID(locationID);
    message->setServiceLocationName(location->name());
    message->setServiceLocationTimezoneOffset(world.workOrderSetup.timezoneOffset);
    message->setSource(sourceOf(world, *location, originTypeID));
    message->setMessageOriginTypeID(originTypeID);
    message->setInternalMessage(originTypeID == Origin::ORIGIN_TYPE_SP_INTERNAL);
    message->setCurrentCustomWOStatusType(statuses.isEmpty() ? nullptr : statuses.first());
    message->setMessageDetails({});
    message->setSublocations({});

    WorkOrder& workOrder = world.workOrders[id] = {message};
    // Each side has a status of its own: true stands for the client's and false for the
    // provider's.
    workOrder.setStatus(true, CLIENT_MESSAGE_STATUS_TYPE_ID_NEW);
    workOrder.setStatus(false, SP_MESSAGE_STATUS_TYPE_ID_NEW);
    return workOrder;
}

Ref<MessageDetail> addEntry(World& world, const WorkOrder& workOrder, const QString& authorID, const QString& text,
                            const QDateTime& date)
{
    Message& message = *workOrder.message;
    auto entry = make<MessageDetail>();
    entry->setId(world.newID());
    entry->setMessageID(message.id());
    entry->setMessage(text);
    // An invalid date stands for now, in the local time of the work order setup.
    entry->setDate(date.isValid() ? date : world.workOrderSetup.localTime());
    entry->setHidden(message.internalMessage());
    entry->setAuthorType(MESSAGE_DETAIL_AUTHOR_TYPE_PERSON);
    // An author who is not among the world's people leaves the entry without an author id or
    // names.
    if (const Person author = world.people.value(authorID); author.card) {
        entry->setAuthorID(authorID);
        entry->setAuthorName(author.card->name()->getFirstLast());
        entry->setEntityName(author.clientID.isEmpty() ? world.serviceProviderName : message.clientName());
    }

    // Must come before the entry is added: the message takes the date of its first entry and keeps
    // it when replies follow. Entries are put in front, so the first in the list is the one added
    // last.
    if (message.messageDetails().isEmpty())
        message.setDate(entry->date());
    message.messageDetails().prepend(entry);
    return entry;
}

Ref<PredefinedTextDisplay> addLine(World& world, MessageDetail& entry, const QString& textKey,
                                   const QStringList& parameters)
{
    auto line = make<PredefinedTextDisplay>();
    line->setId(world.newID());
    line->setTextKey(textKey);
    line->setUsePrompt(true);
    line->setParameters(parameters);
    // The size before appending numbers the lines from 0.
    line->setOrderID(entry.predefinedTexts().size());
    entry.predefinedTexts().append(line);
    return line;
}

Ref<FileBase> addFile(World& world, MessageDetail& entry, const QString& name, const QByteArray& bytes, bool isInternal)
{
    auto file = make<FileBase>(world.newID(), name);
    // The text after the last dot decides, in any case: Plan.PDF becomes application/pdf, and an
    // unknown ending becomes plain bytes.
    file->setContentType(contentTypes.value(name.section(u'.', -1).toLower(), u"application/octet-stream"_s));
    // A file on a hidden entry is internal whatever the caller asks for.
    file->setIsInternal(isInternal || entry.hidden());
    // The bytes are kept here under the file's id, while the entry below holds just the record.
    world.files.insert(file->id(), {entry.messageID(), file, bytes});

    // An entry may have no list of files yet, so one is made for the first file and then set.
    auto files = entry.attachedFiles().value_or(KeyedList<Ref<FileBase>>());
    files.insert(file->id(), file);
    entry.setAttachedFiles(files);
    return file;
}

void addAnswers(WorkOrder& workOrder, MessageDetail& entry, const RefList<DynamicInspectionTemplate>& templates,
                const Answers& answers)
{
    entry.setDynamicItems(answeredOf(templates, answers));
    workOrder.answers.insert(answers);
    for (const auto& questions : templates)
        workOrder.questionTemplateIDs.append(questions->id());
    // A template that is answered a second time is still listed once.
    workOrder.questionTemplateIDs.removeDuplicates();
}

// The thread must have an entry, and each recipient position a person, as Caller::atPosition()
// throws otherwise. When a client replies, the client's people get the internal reply event and
// the staff the external one.
void notifyRecipients(World& world, const WorkOrder& workOrder, WorkOrderEvent event, bool byClient)
{
    const Message& message = *workOrder.message;
    const auto entry = message.messageDetails().first();
    for (const QString& positionID : workOrder.recipientPositionIDs) {
        const Caller recipient = Caller::atPosition(world, positionID);
        // An event is internal to those who are on its author's side.
        const bool isInternal = recipient.isClient() == byClient;
        // Skips the author, and anyone for whom the new entry is not the latest they can see, such
        // as a client when the entry is hidden from clients. Without that check they would be
        // called to a thread that shows them nothing new.
        if (recipient.id() != entry->authorID() && recipient.sees(workOrder)
            && recipient.latestEntryOf(workOrder) == entry
            && asksFor(world.pushConfigurations.value(recipient.id()), workOrder, eventIDOf(event, isInternal)))
            world.push.sendWorkOrder(recipient.id(), message.id(), message.subject());
    }
}

} // namespace vz::dev
