/*
 * Replaces and reads back the statuses that each origin type offers, and stores inbox settings
 * under a personID. Statuses are split over two tables, one for the status itself and one for its
 * pairs with origins, which the load joins into a map of lists.
 */
#include "store/MessageDAO.h"

#include "model/workorders/CustomMessageStatusType.h"
#include "model/workorders/InboxSettings.h"

namespace vz {

void MessageDAO::saveCustomMessageStatusTypes(const StatusesByOrigin& statuses, Callback<> success,
                                              Callback<> failure) const
{
    Batch batch;
    // The deletes come first in the batch because the given map replaces the whole stored set; an
    // empty map just clears both tables.
    batch.add(u"DELETE FROM customMessageStatusTypeOrigin"_s);
    batch.add(u"DELETE FROM customMessageStatusType"_s);
    auto& origins = batch.addRepeated(
        u"INSERT INTO customMessageStatusTypeOrigin (customMessageStatusTypeID, originTypeID) VALUES (?, ?)"_s);
    // Several origin types may offer one status.
    auto& types = batch.addRepeated(uR"(
        INSERT OR IGNORE INTO customMessageStatusType
            (customMessageStatusTypeID, name, visibleToClient, countsAsCompleted, completesDetails, orderID)
        VALUES (?, ?, ?, ?, ?, ?))"_s);
    for (const auto& [originTypeID, offered] : statuses.asKeyValueRange()) {
        for (const auto& status : offered.all()) {
            // A status with id 7 that two origins offer gets two rows here, while its second row
            // in `types` is ignored.
            origins.addRow({status->id(), originTypeID});
            types.addRow({status->id(), status->name(), status->visibleToClient(), status->countsAsCompleted(),
                          status->completesDetails(), status->orderID()});
        }
    }
    write(std::move(batch), std::move(success), std::move(failure));
}

StatusesByOrigin MessageDAO::loadCustomMessageStatusTypeOriginMap() const
{
    // An origin without statuses has no row in the join, and so no key in the map. Within an
    // origin, orderID sets the order of the list.
    const QString sql = uR"(
        SELECT *, customMessageStatusTypeID AS id
        FROM customMessageStatusType JOIN customMessageStatusTypeOrigin USING (customMessageStatusTypeID)
        ORDER BY originTypeID, orderID)"_s;
    StatusesByOrigin statuses;
    for (const Row& row : read(sql))
        statuses[row.text("originTypeID")].append(row.record<CustomMessageStatusType>());
    return statuses;
}

void MessageDAO::saveUpdateInboxSettings(const InboxSettings& settings, const QString& personID) const
{
    write(u"INSERT OR REPLACE INTO inboxSettings (personID, numMessages, sortType) VALUES (?, ?, ?)"_s,
          {personID, settings.messagesPerPage(), settings.sortType()});
}

Ref<InboxSettings> MessageDAO::loadInboxSettings(const QString& personID) const
{
    // Without a stored row the caller gets the settings as constructed, not null.
    auto settings = make<InboxSettings>();
    if (const Row row =
            read(u"SELECT numMessages, sortType FROM inboxSettings WHERE personID = ?"_s, {personID}).first()) {
        settings->setMessagesPerPage(row.integer("numMessages"));
        settings->setSortType(row.integer("sortType"));
    }
    return settings;
}

} // namespace vz
