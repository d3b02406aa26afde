/*
 * Writes a whole download of locations, contacts and templates into the store as one batch,
 * replacing what the person had before. saveAllSLInfo sets the order: it notes the favourites,
 * deletes old links and download rows, runs the clean-up, inserts the new rows and then puts the
 * favourites back. The helpers only add statements to the shared batch, so nothing is changed
 * until it is written at the end, and each statement sees the effect of those added before it.
 */
#include "store/ServiceLocationDAO.h"

#include "model/Constants.h"
#include "model/locations/LocationDownload.h"
#include "store/InspectionDAO.h"
#include "store/schema/Indexes.h"
#include "store/sql/IdList.h"
#include "store/sql/SQLRunner.h"

#include <QSet>

namespace vz {
namespace {

// Cleared by personid, for the contacts in the download.
constexpr QLatin1StringView contactLinkTables[] = {"personemail"_L1, "personphone"_L1, "personaddress"_L1};

// Cleared by servicelocationid, for the locations in the download.
constexpr QLatin1StringView locationLinkTables[] = {"servicelocationemail"_L1, "servicelocationphone"_L1,
                                                    "servicelocationaddress"_L1, "servicelocationcontact"_L1};

// Ties a link table and its id column to the getter that supplies the ids, so that saveAssignments
// can treat these tables alike.
struct Assignment {
    QLatin1StringView table;
    QLatin1StringView column;
    const List<QString>& (ServiceLocation::*ids)() const;
};

// For these the order of the ids is not stored. The question templates need an orderid, so
// saveAssignments writes them separately.
constexpr Assignment unorderedAssignments[] = {
    {"sljobtemplate"_L1, "jobtemplateid"_L1, &ServiceLocation::jobTemplateIDs},
    {"ssaTemplateAssignment"_L1, "ssaTemplateId"_L1, &ServiceLocation::ssaTemplateIDs},
    {"servicelocationSublocationTemplate"_L1, "templateId"_L1, &ServiceLocation::subLocationTemplateIDs},
    {"slinspectiontemplatetype"_L1, "inspectiontemplatetypeid"_L1, &ServiceLocation::inspectionTemplateTypeIDList},
};

// The ids travel as one bound JSON array, so the statement stays the same for any number of
// locations. The table name goes into the text and must be a constant.
void deleteRowsOfLocations(Batch& batch, QLatin1StringView table, const RefList<ServiceLocation>& locations)
{
    batch.add(u"DELETE FROM %1 WHERE servicelocationid IN (SELECT value FROM json_each(?))"_s.arg(table),
              {idsOf(locations)});
}

// Inserting alone would leave links that the download no longer has. Contacts and locations
// outside the download keep theirs.
void deleteContactLinks(Batch& batch, const LocationDownload& download)
{
    const List<QString> contactIDs = idsOf(download.contacts);
    for (const auto table : contactLinkTables)
        batch.add(u"DELETE FROM %1 WHERE personid IN (SELECT value FROM json_each(?))"_s.arg(table), {contactIDs});
    for (const auto table : locationLinkTables)
        deleteRowsOfLocations(batch, table, download.locations);
}

/// A download of exactly one location refreshes only that one.
bool replacesWholeList(const RefList<ServiceLocation>& locations)
{
    // An empty download counts as a whole list too, so it takes all of the person's locations
    // away. deleteDownloadRows relies on this when it uses the first location in the other case.
    return locations.size() != 1;
}

/// An older store's inspections name nobody, and would be in no list once their location has left the person's. So
/// those at the locations that leave it become the person's own.
void claimUnsignedInspections(Batch& batch, const RefList<ServiceLocation>& locations, const QString& personID)
{
    if (!replacesWholeList(locations))
        return;
    // Reads the person's old download rows, so it has to run before deleteDownloadRows. If the
    // person had locations 1, 2 and 3 and the download brings 2 and 3, only the unsigned
    // inspections at 1 are claimed.
    batch.add(uR"(UPDATE inspection SET inspectedByID = ?1
                  WHERE inspectedByID IS NULL
                    AND serviceLocationID IN (SELECT servicelocationid FROM servicelocationdownloadeduser
                                              WHERE personid = ?1)
                    AND serviceLocationID NOT IN (SELECT value FROM json_each(?2)))"_s,
              {personID, idsOf(locations)});
}

void deleteDownloadRows(Batch& batch, const RefList<ServiceLocation>& locations, const QString& personID)
{
    if (replacesWholeList(locations))
        batch.add(u"DELETE FROM servicelocationdownloadeduser WHERE personid = ?"_s, {personID});
    else
        batch.add(u"DELETE FROM servicelocationdownloadeduser WHERE personid = ? AND servicelocationid = ?"_s,
                  {personID, locations.first()->id()});
}

void saveClients(Batch& batch, const RefList<ServiceLocation>& locations)
{
    auto& rows = batch.addRepeated(u"INSERT OR REPLACE INTO client (clientid, name) VALUES (?, ?)"_s);
    // Many locations can share a client. It is written once, with the name that its first location
    // gives.
    QSet<QString> saved;
    for (const auto& location : locations) {
        if (!saved.contains(location->clientId()))
            rows.addRow({location->clientId(), location->clientName()});
        saved.insert(location->clientId());
    }
}

/// The clean-up has not removed the old ones where another person or a waiting inspection keeps the location.
void saveAssignments(Batch& batch, const RefList<ServiceLocation>& locations)
{
    for (const auto& [table, column, ids] : unorderedAssignments) {
        // Runs even for a location that brings no ids, so that its old assignments go.
        deleteRowsOfLocations(batch, table, locations);
        auto& rows =
            batch.addRepeated(u"INSERT OR REPLACE INTO %1 (servicelocationid, %2) VALUES (?, ?)"_s.arg(table, column));
        for (const auto& location : locations) {
            for (const QString& id : std::invoke(ids, location))
                rows.addRow({location->id(), id});
        }
    }

    deleteRowsOfLocations(batch, "slDynamicTemplate"_L1, locations);
    auto& questionRows = batch.addRepeated(
        u"INSERT OR REPLACE INTO slDynamicTemplate (serviceLocationID, dynamicinspectionID, orderid) VALUES (?, ?, ?)"_s);
    for (const auto& location : locations) {
        // Positions start at 0 for each location and follow the order of the downloaded ids.
        for (int position = 0; const QString& id : location->dynamicInspectionTemplateIDs())
            questionRows.addRow({location->id(), id, position++});
    }
}

/// The download replaces the rows that hold the favourites. They are read in its own transaction, after every write
/// queued before it, so that a favourite toggled just before is kept; a read that fails fails the download.
void keepFavorites(Batch& batch, const QString& personID)
{
    // Temporary tables last as long as the connection, so one left behind would make the CREATE
    // fail.
    batch.add(u"DROP TABLE IF EXISTS temp.keptFavorite"_s);
    batch.add(u"CREATE TEMP TABLE keptFavorite (servicelocationid TEXT PRIMARY KEY)"_s);
    batch.add(uR"(INSERT INTO temp.keptFavorite
                  SELECT servicelocationid FROM servicelocationdownloadeduser WHERE personid = ? AND favorite)"_s,
              {personID});
}

void restoreFavorites(Batch& batch, const QString& personID)
{
    // Touches only rows that exist again: a favourite at a location that the download no longer
    // brings is dropped.
    batch.add(uR"(UPDATE servicelocationdownloadeduser SET favorite = 1
                  WHERE personid = ? AND servicelocationid IN (SELECT servicelocationid FROM temp.keptFavorite))"_s,
              {personID});
    batch.add(u"DROP TABLE temp.keptFavorite"_s);
}

void saveTemplates(Batch& batch, const LocationDownload& download)
{
    const InspectionDAO dao;
    dao.saveJobTemplates(batch, download.jobTemplates);
    dao.saveCustomRatingTemplates(batch, download.ratingTemplates);
    dao.saveDynamicInspectionTemplates(batch, download.questionTemplates);
    dao.saveSSATemplates(batch, download.ssaTemplates);
    dao.saveSublocationTemplates(batch, download.sublocationTemplates);
    dao.saveInspectionTemplateTypes(batch, download.templateTypes);
    // These last three are given the batch but not the download, so they are added after the
    // templates and types have been.
    dao.saveITTJobTemplateSLAssignment(batch);
    dao.saveITTDynamicInspectionTemplateSLAssignment(batch);
    dao.saveITTSSATemplateSLAssignment(batch);
}

} // namespace

// One transaction: half a download would pass for a fresh one, and start inspections without their required ratings.
void ServiceLocationDAO::saveAllSLInfo(const LocationDownload& download, const QString& personID, Callback<> success,
                                       Callback<> failure) const
{
    Batch batch;
    // Has to come before deleteDownloadRows, which removes the rows that hold the favourites.
    keepFavorites(batch, personID);
    deleteContactLinks(batch, download);
    // Spares the bulk writes the upkeep of the indexes. They are created again in the same
    // transaction, so a failed download leaves the old ones in place.
    dropIndexes(batch);
    claimUnsignedInspections(batch, download.locations, personID);
    deleteDownloadRows(batch, download.locations, personID);
    // Placed between the removal of the old download rows and the insertion of the new ones, and
    // after the claim, so that it judges the locations by who still keeps them.
    getDBCleanupQueries(batch, false);

    saveServiceLocations(batch, download.locations, personID);
    // The new download rows are inserted with favorite 0, so this must follow them.
    restoreFavorites(batch, personID);
    saveContacts(batch, download.contacts);
    saveTemplates(batch, download);
    createIndexes(batch);
    // What a migration asked for is done once this is committed.
    removePersistentData(batch, Constants::NEEDS_SL_UPDATE);

    // Closing gives back the memory that the connection has taken.
    const auto closeRunner = [success = std::move(success)] { sqlRunner().close(success); };
    // `success` is handed to close(), so it is not called straight from the commit.
    write(std::move(batch), Callback<>::detached(closeRunner), std::move(failure));
}

void ServiceLocationDAO::saveServiceLocations(Batch& batch, const RefList<ServiceLocation>& locations,
                                              const QString& personID) const
{
    // All three statements are added first and filled together in the loop. Their references must
    // stay valid while saveEntityContactItems adds to the same batch.
    auto& locationRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO servicelocation (servicelocationid, name, clientid, inspectionscoredisplaytypeid,
                                                    inspectionscoredisplaydecimalplaces)
            VALUES (?, ?, ?, ?, ?))"_s);
    auto& downloadRows = batch.addRepeated(
        uR"(INSERT OR REPLACE INTO servicelocationdownloadeduser (servicelocationid, personid, downloadtime, favorite)
            VALUES (?, ?, ?, 0))"_s);
    auto& contactRows = batch.addRepeated(
        u"INSERT OR REPLACE INTO servicelocationcontact (servicelocationid, personid) VALUES (?, ?)"_s);

    for (const auto& location : locations) {
        locationRows.addRow({location->id(), location->name(), location->clientId(),
                             location->inspectionScoreDisplayTypeID(),
                             location->inspectionScoreDisplayDecimalPlaces()});
        downloadRows.addRow({location->id(), personID, location->downloadTime()});
        // The ids come as one comma-separated text. Empty parts are skipped, so "12,,15" gives two
        // rows and an empty text none.
        for (const QString& contactID : location->contactIDs().split(u',', Qt::SkipEmptyParts))
            contactRows.addRow({location->id(), contactID});
        saveEntityContactItems(batch, *location);
    }
    saveAssignments(batch, locations);
    saveClients(batch, locations);
}

void ServiceLocationDAO::saveContacts(Batch& batch, const RefList<PersonBase>& contacts) const
{
    // The old e-mail, phone and address links of these contacts were removed by deleteContactLinks
    // earlier in the batch.
    for (const auto& contact : contacts) {
        savePerson(batch, *contact);
        saveEntityContactItems(batch, *contact);
    }
}

} // namespace vz
