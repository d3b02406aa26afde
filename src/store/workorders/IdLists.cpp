/*
 * Keeps, for each person, two ordered lists of message ids: the regular one and the result of the
 * last advanced search, told apart by fromAdvancedSearch. The lists are stored apart from the
 * messages, so an id can be listed before its message is there. They also decide whether a person
 * may read a message, through isStoredFor.
 */
#include "store/MessageDAO.h"

#include "model/people/CurrentUser.h"

namespace vz {

void MessageDAO::saveUpdatePersonMessages(const QString& personID, const List<QString>& messageIDs,
                                          MessageListKind kind, Callback<> success, Callback<> failure) const
{
    // Null means that there is no list, so the stored one is kept and failure is called. An empty
    // list is a valid result: it clears the stored one.
    if (messageIDs.isNull()) {
        failure();
        return;
    }

    const bool isSearch = kind == MessageListKind::Search;
    Batch batch;
    // Deletes the list of this kind alone; the person's other list stays.
    batch.add(u"DELETE FROM personMessage WHERE personID = ? AND fromAdvancedSearch = ?"_s, {personID, isSearch});
    auto& insert = batch.addRepeated(
        u"INSERT INTO personMessage (personID, messageID, fromAdvancedSearch, orderID) VALUES (?, ?, ?, ?)"_s);
    for (int position = 0; const QString& messageID : messageIDs.all())
        insert.addRow({personID, messageID, isSearch, position++});
    write(std::move(batch), std::move(success), std::move(failure));
}

QStringList MessageDAO::loadPersonMessagesJustIDs(const QString& personID, MessageListKind kind) const
{
    const QString sql =
        u"SELECT messageID FROM personMessage WHERE personID = ? AND fromAdvancedSearch = ? ORDER BY orderID"_s;
    return read(sql, {personID, kind == MessageListKind::Search}).texts();
}

// A search that found nothing leaves no rows, so it counts as no previous search.
bool MessageDAO::hasPreviousSearch(const QString& personID) const
{
    return !read(u"SELECT 1 FROM personMessage WHERE personID = ? AND fromAdvancedSearch LIMIT 1"_s, {personID})
                .isEmpty();
}

QString MessageDAO::getServiceLocationNameFromMessages(const QString& serviceLocationID, const QString& personID) const
{
    const QString sql = uR"(
        SELECT serviceLocationName FROM message JOIN personMessage USING (messageID)
        WHERE serviceLocationID = ? AND personID = ? LIMIT 1)"_s;
    return read(sql, {serviceLocationID, personID}).scalar().to<QString>();
}

// Looks in both lists of the person. The LEFT JOIN accepts a listed id whose message is not stored
// yet. IS TRUE turns a NULL internalMessage into false, so such a message is not withheld from a
// client user; only one marked internal is.
bool MessageDAO::isStoredFor(const QString& messageID, const CurrentUser& reader) const
{
    const QString sql = uR"(
        SELECT 1 FROM personMessage LEFT JOIN message USING (messageID)
        WHERE messageID = ? AND personID = ? AND NOT (? AND internalMessage IS TRUE))"_s;
    return !read(sql, {messageID, reader.personID(), reader.isClientUser()}).isEmpty();
}

} // namespace vz
