/*
 * Saves work orders and loads them either as a person's list or one at a time. A save spreads a
 * message over several tables through one Batch: header, client, thread, priorities and places.
 * Loading goes the other way: a joined query gives the headers, messageOf turns each row into a
 * Message, and messagesOf adds the places to all of them with a single further read. A message is
 * stored once even if it is in both the regular and the search list; its fromAdvancedSearch is
 * then NULL. Small updates to priority, status and due date change single columns.
 */
#include "store/MessageDAO.h"

#include "model/locations/SubLocation.h"
#include "model/workorders/CustomMessageStatusType.h"
#include "model/workorders/Message.h"
#include "model/workorders/Priority.h"
#include "platform/records/OrEmpty.h"
#include "store/sql/Transactions.h"
#include "store/workorders/TypeColumns.h"

namespace vz {
namespace {

/// The source keeps the values that it was first stored with. A work order that is already held for the other list
/// becomes one of both; that is decided as the row is written, so that a save still in the queue counts.
const QString replaceMessage = uR"(
    INSERT OR REPLACE INTO message (
        messageID, workOrderID, subject, updatedBy, updatedByID, clientID, serviceLocationID, serviceLocationName,
        date, latestDetailDate, dueDate, serviceLocationTimezoneOffset, internalMessage, sentToSP, originTypeID,
        spMessageStatusTypeID, spMessageStatusTypeName, spMessageStatusTypeDescription,
        clientMessageStatusTypeID, clientMessageStatusTypeName, clientMessageStatusTypeDescription,
        customMessageStatusTypeID, spPriorityID, clientPriorityID,
        sourceID, sourceName, sourceDescription, fromAdvancedSearch)
    SELECT
        :id, :workOrderID, :subject, :updatedBy, :updatedByID, :clientID, :locationID, :locationName,
        :date, :latestDetailDate, :dueDate, :timezoneOffset, :isInternal, :sentToSP, :originTypeID,
        :spStatusID, :spStatusName, :spStatusDescription,
        :clientStatusID, :clientStatusName, :clientStatusDescription,
        :customStatusID, :spPriorityID, :clientPriorityID,
        coalesce(old.sourceID, :sourceID), coalesce(old.sourceName, :sourceName),
        coalesce(old.sourceDescription, :sourceDescription),
        CASE WHEN old.messageID IS NULL OR old.fromAdvancedSearch = :isSearch THEN :isSearch END
    FROM (SELECT 1) LEFT JOIN message old ON old.messageID = :id)"_s;

/// The header of a work order, to be read FROM `message m` joined with `priorityJoins`.
const QString headerColumns = uR"(
    m.*, m.messageID AS id, m.sentToSP AS sentToServiceProvider, m.originTypeID AS messageOriginTypeID,
    sp.priorityName AS spPriorityName, cp.priorityName AS clientPriorityName)"_s;

// Both are outer joins, so a work order with no priority, or with one that is not stored, is still
// returned. The priority table is joined twice because the two priorities of a message are
// independent.
const QString priorityJoins = uR"(
    LEFT JOIN priority sp ON sp.priorityID = m.spPriorityID
    LEFT JOIN priority cp ON cp.priorityID = m.clientPriorityID)"_s;

/// Null for what stands for no priority.
QString idOf(const Ref<Priority>& priority)
{
    // An empty id is treated like a missing priority, so callers need just the one isNull test.
    return priority && !priority->id().isEmpty() ? priority->id() : QString();
}

// The row's list mark depends on what is stored. A new message saved from a search gets 1. If it
// is stored with 0, then 0 = 1 fails, and the CASE without ELSE gives NULL, meaning both lists.
// Once NULL, it stays NULL, because comparing NULL never succeeds. The one-row subselect in front
// of the LEFT JOIN makes sure there is a row to insert when no old one exists.
void saveHeader(Batch& batch, const Message& message, MessageListKind kind)
{
    // A message may lack any of these, and orEmpty supplies something to read the fields from, so
    // they need no null checks below.
    const Type& source = orEmpty(message.source());
    const Type& spStatus = orEmpty(message.serviceProviderMessageStatusType());
    const Type& clientStatus = orEmpty(message.clientMessageStatusType());
    const auto& customStatus = message.currentCustomWOStatusType();
    batch.add(replaceMessage, {{":id", message.id()},
                               {":workOrderID", message.workOrderID()},
                               {":subject", message.subject()},
                               {":updatedBy", message.updatedBy()},
                               {":updatedByID", message.updatedByID()},
                               {":clientID", message.clientID()},
                               {":locationID", message.serviceLocationID()},
                               {":locationName", message.serviceLocationName()},
                               {":date", message.date()},
                               {":latestDetailDate", message.latestDetailDate()},
                               {":dueDate", message.dueDate()},
                               {":timezoneOffset", message.serviceLocationTimezoneOffset()},
                               {":isInternal", message.internalMessage()},
                               {":sentToSP", message.sentToServiceProvider()},
                               {":originTypeID", message.messageOriginTypeID()},
                               {":spStatusID", spStatus.id()},
                               {":spStatusName", spStatus.name()},
                               {":spStatusDescription", spStatus.description()},
                               {":clientStatusID", clientStatus.id()},
                               {":clientStatusName", clientStatus.name()},
                               {":clientStatusDescription", clientStatus.description()},
                               {":customStatusID", customStatus ? Value(customStatus->id()) : Value()},
                               {":spPriorityID", idOf(message.spPriority())},
                               {":clientPriorityID", idOf(message.clientPriority())},
                               {":sourceID", source.id()},
                               {":sourceName", source.name()},
                               {":sourceDescription", source.description()},
                               {":isSearch", kind == MessageListKind::Search}});
    // The client's name lives in its own table. loadMessage joins that table with an inner join,
    // so without this row the message could not be loaded singly.
    batch.add(u"INSERT OR REPLACE INTO client (clientid, name) VALUES (?, ?)"_s,
              {message.clientID(), message.clientName()});
}

// Does nothing without a usable id, which keeps a row with an empty key out of the table.
void savePriority(Batch& batch, const Ref<Priority>& priority)
{
    if (idOf(priority).isNull())
        return;
    batch.add(
        u"INSERT OR REPLACE INTO priority (priorityID, priorityName, orderID, entityTypeID) VALUES (?, ?, ?, ?)"_s,
        {priority->id(), priority->name(), priority->orderID(), priority->entityTypeID()});
}

// A message without places keeps the stored ones; otherwise the stored ones are replaced.
void savePlaces(Batch& batch, const Message& message)
{
    if (message.sublocations().isEmpty())
        return;
    batch.add(u"DELETE FROM messageSublocation WHERE messageID = ?"_s, {message.id()});
    auto& insert = batch.addRepeated(uR"(
        INSERT INTO messageSublocation (messageID, sublocationID, sublocationName, sectionID, sectionName)
        VALUES (?, ?, ?, ?, ?))"_s);
    for (const auto& place : message.sublocations()) {
        // One section is stored for each place, the first. A place without sections gets a null
        // section id, which placeOf recognises on loading and then sets no section.
        const auto section =
            place->sections().isEmpty() ? make<SubLocationSection>(QString(), u""_s) : place->sections().first();
        insert.addRow({message.id(), place->id(), place->name(), section->id(), section->name()});
    }
}

/// Null when the work order names no priority, or one that is not stored.
Ref<Priority> priorityOf(const Row& row, const char* idColumn, const char* nameColumn)
{
    // The name comes from the outer join, so it is NULL when no priority row matched, even if the
    // message holds an id.
    if (row.value(nameColumn).isNull())
        return nullptr;
    auto priority = make<Priority>();
    priority->setId(row.text(idColumn));
    priority->setName(row.text(nameColumn));
    return priority;
}

// The record covers the plain columns; the objects spread over several columns are put together
// here from the aliases in headerColumns.
Ref<Message> messageOf(const Row& row)
{
    auto message = row.record<Message>();
    message->setSource(typeOf(row, "source"));
    message->setServiceProviderMessageStatusType(typeOf(row, "spMessageStatusType"));
    message->setClientMessageStatusType(typeOf(row, "clientMessageStatusType"));
    message->setCurrentCustomWOStatusType(make<CustomMessageStatusType>(row.integer("customMessageStatusTypeID")));
    message->setSpPriority(priorityOf(row, "spPriorityID", "spPriorityName"));
    message->setClientPriority(priorityOf(row, "clientPriorityID", "clientPriorityName"));
    // Gives the message a list of its own, which messagesOf fills later.
    message->setSublocations(RefList<SubLocation>());
    return message;
}

Ref<SubLocation> placeOf(const Row& row)
{
    auto place = make<SubLocation>(row.text("sublocationID"), row.text("sublocationName"));
    if (!row.value("sectionID").isNull())
        place->setSections({make<SubLocationSection>(row.text("sectionID"), row.text("sectionName"))});
    return place;
}

} // namespace

// Queues everything for all messages before a single write, so the callbacks report on the whole
// save and not on each message.
void MessageDAO::saveUpdateMessages(const RefList<Message>& messages, MessageListKind kind, Callback<> success,
                                    Callback<> failure) const
{
    Batch batch;
    for (const auto& message : messages.all()) {
        saveHeader(batch, *message, kind);
        saveThread(batch, *message);
        savePriority(batch, message->spPriority());
        savePriority(batch, message->clientPriority());
        savePlaces(batch, *message);
    }
    // Runs once, after the threads of all messages are queued. The write below happens even for an
    // empty list, because it is what takes the callbacks.
    if (!batch.isEmpty())
        capThreads(batch);
    write(std::move(batch), std::move(success), std::move(failure));
}

RefList<Message> MessageDAO::loadPersonMessages(const QString& personID, MessageListKind kind) const
{
    // The coalesce lets a message marked NULL pass for either list: NULL becomes ?2 and equals it.
    // A message marked 0 is left out when the search list is asked for, even if its id is in that
    // list.
    const QString sql = uR"(
        SELECT %1 FROM personMessage p JOIN message m ON m.messageID = p.messageID %2
        WHERE p.personID = ?1 AND p.fromAdvancedSearch = ?2 AND coalesce(m.fromAdvancedSearch, ?2) = ?2
        ORDER BY p.orderID, m.messageID DESC)"_s.arg(headerColumns, priorityJoins);
    // Covers the second read inside messagesOf too, so headers and places belong to the same
    // state.
    const ReadTransaction transaction;
    return messagesOf(read(sql, {personID, kind == MessageListKind::Search}));
}

// Returns null if the message is not in the reader's lists, or if its header or client row is
// missing. The client name is selected here but not in loadPersonMessages.
Ref<Message> MessageDAO::loadMessage(const QString& messageID, const CurrentUser& reader, bool withThread) const
{
    const QString sql = uR"(
        SELECT %1, c.name AS clientName FROM message m JOIN client c ON c.clientid = m.clientID %2
        WHERE m.messageID = ?)"_s.arg(headerColumns, priorityJoins);
    const ReadTransaction transaction;
    // Comes before the message is read and inside the transaction, so the answer still holds for
    // the reads that follow.
    if (!isStoredFor(messageID, reader))
        return nullptr;
    const RefList<Message> found = messagesOf(read(sql, {messageID}));
    if (found.isEmpty())
        return nullptr;
    if (withThread)
        loadThread(*found.first(), reader);
    return found.first();
}

RefList<Message> MessageDAO::messagesOf(const SQLResult& headers) const
{
    RefList<Message> messages;
    QHash<QString, RefList<SubLocation>> places;
    for (const Row& row : headers) {
        const auto message = messageOf(row);
        messages.append(message);
        // The map holds a handle to the message's own list, not a separate copy of its places.
        places.insert(message->id(), message->sublocations());
    }

    // One read for all: the table has no index, so a read for each work order would take quadratic time.
    const QString sql = uR"(
        SELECT * FROM messageSublocation WHERE messageID IN (SELECT value FROM json_each(?))
        ORDER BY sublocationName, sectionName)"_s;
    // What value returns is a temporary handle, yet appending to it reaches the message. The ids
    // asked for are the map's keys, so each row finds its list. Places keep the order of the
    // query, by name and then by section.
    for (const Row& row : read(sql, {places.keys()}))
        places.value(row.text("messageID")).append(placeOf(row));
    return messages;
}

// Without a message id or a usable priority, nothing is written, so this cannot clear a priority.
// The priority row is saved in the same batch because loading takes the name from there; without
// it, priorityOf would return null.
void MessageDAO::updateMessagePriority(const QString& messageID, const Ref<Priority>& priority) const
{
    if (messageID.isEmpty() || idOf(priority).isNull())
        return;
    Batch batch;
    batch.add(u"UPDATE message SET spPriorityID = ? WHERE messageID = ?"_s, {priority->id(), messageID});
    savePriority(batch, priority);
    write(std::move(batch));
}

// Changes this one column directly. A full save through saveHeader would need the whole message
// and would also touch its list mark.
void MessageDAO::updateMessageCustomMessageStatusType(const QString& messageID, int statusID) const
{
    write(u"UPDATE message SET customMessageStatusTypeID = ? WHERE messageID = ?"_s, {statusID, messageID});
}

// Takes the due date from the message and ignores its other fields, so further unsaved changes in
// it are not stored.
void MessageDAO::saveMessageDueDate(const Message& message) const
{
    write(u"UPDATE message SET dueDate = ? WHERE messageID = ?"_s, {message.dueDate(), message.id()});
}

} // namespace vz
