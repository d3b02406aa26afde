#include "store/inspections/Relisting.h"

#include "model/inspection/Inspection.h"
#include "store/inspections/InspectionRows.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/Transactions.h"

#include <QHash>

namespace vz::relisting {
namespace {

/// The rows of a saved inspection, and of its location for the lists. A location that a download brings later
/// replaces this row, and the clean-up keeps it for as long as the inspection.
Batch rowsOf(const Inspection& inspection)
{
    const auto location = inspection.serviceLocation();
    const QString locationID = location ? location->id() : QString();
    Batch batch;
    if (!locationID.isEmpty()) {
        batch.add(uR"(INSERT OR IGNORE INTO servicelocation
                          (servicelocationid, name, clientid, inspectionscoredisplaytypeid,
                           inspectionscoredisplaydecimalplaces)
                      VALUES (?, ifnull(?, ''), ifnull(?, 0), ifnull(?, '1'), ifnull(?, 2)))"_s,
                  {locationID, location->name(), location->clientId(), location->inspectionScoreDisplayTypeID(),
                   location->inspectionScoreDisplayDecimalPlaces()});
    }
    const auto inspectedBy = inspection.inspectedBy();
    batch.add(uR"(INSERT INTO inspection (inspectionid, serviceLocationID, UID, inspectedByID, completedDate, legacy)
                  VALUES (?, ifnull(?, ''), ?, ?, ?, FALSE))"_s,
              {inspection.id(), locationID, inspection.UID(), inspectedBy ? inspectedBy->id() : QString(),
               inspection.completedDate()});
    batch.add(pictureRows(inspection, picturesOf(inspection)));
    addStatusChange(batch, inspection.id(), false);
    // A record of a delete that an older copy of the store holds is about another inspection.
    batch.add(u"DELETE FROM deletedSnapshot WHERE inspectionid = ?"_s, {inspection.id()});
    return batch;
}

} // namespace

std::optional<std::vector<Ref<Inspection>>> unlisted(const schema::Query& query)
{
    const SQLResult listed = query(u"SELECT inspectionid FROM inspection"_s, {});
    const SQLResult deleted = query(u"SELECT inspectionid, UID FROM deletedSnapshot"_s, {});
    if (listed.failed() || deleted.failed())
        return std::nullopt;
    QHash<QString, QString> deletedUIDs;
    for (const Row& row : deleted)
        deletedUIDs.insert(row.text("inspectionid"), row.text("UID"));

    std::vector<Ref<Inspection>> inspections;
    for (const QString& id : snapshot::unlistedIDs(listed.texts())) {
        // One that cannot be read keeps its file, and new inspections get ids above it.
        const auto inspection = snapshot::load(id);
        if (!inspection)
            continue;
        // A delete was cut short after its rows had gone: the clean-up removes what it left.
        const auto deletedUID = deletedUIDs.constFind(id);
        if (deletedUID != deletedUIDs.cend() && *deletedUID == inspection->UID())
            continue;
        // The key is what names it, also where its own id differs or is missing.
        inspection->setId(id);
        inspections.push_back(inspection);
    }
    return inspections;
}

void list(WriteTransaction& transaction, const std::vector<Ref<Inspection>>& inspections)
{
    if (inspections.empty())
        return;
    // Status rows of deleted inspections, which older stores hold, would file them a second time.
    for (const auto table : StatusTable::all)
        transaction.execute(
            u"DELETE FROM %1 WHERE inspectionid NOT IN (SELECT inspectionid FROM inspection)"_s.arg(table));
    for (const auto& inspection : inspections)
        transaction.execute(rowsOf(*inspection));
}

} // namespace vz::relisting
