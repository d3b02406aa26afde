#include "store/InspectionDAO.h"

#include "model/inspection/Inspection.h"
#include "store/inspections/InspectionRows.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/SQLRunner.h"

namespace vz {
namespace {

/// In the order of deletion: each statement finds the id through the inspection's own row.
constexpr QLatin1StringView tablesByInspectionID[] = {
    StatusTable::unfinished,
    StatusTable::finished,
    StatusTable::unconfirmed,
    "inspectionpicture"_L1,
    "jobtemplateserviceinspectiondetail"_L1,
    "trackingiteminspectiondetail"_L1,
    "inspectionjobtemplate"_L1,
    "dynamicInspectionQuestionAnswer"_L1,
    "inspection"_L1,
};

/// Its first statement gives the id of what it deletes. The snapshot goes after the commit, so a record of it is kept
/// until then, for the clean-up to finish what a kill cut short.
Batch deletionOf(const Parameters& idAndUID)
{
    Batch batch;
    batch.add(selectInspectionID, idAndUID);
    batch.add(uR"(INSERT OR REPLACE INTO deletedSnapshot (inspectionid, UID)
                  SELECT inspectionid, UID FROM inspection WHERE inspectionid = (%1))"_s.arg(selectInspectionID),
              idAndUID);
    batch.add(uR"(DELETE FROM inspectiondetail WHERE inspectiondetailid IN (
                      SELECT inspectiondetailid FROM jobtemplateserviceinspectiondetail WHERE inspectionid = (%1)
                      UNION
                      SELECT inspectiondetailid FROM trackingiteminspectiondetail WHERE inspectionid = (%1)))"_s.arg(
                  selectInspectionID),
              idAndUID);
    for (const auto table : tablesByInspectionID)
        batch.add(u"DELETE FROM %1 WHERE inspectionid = (%2)"_s.arg(table, selectInspectionID), idAndUID);
    return batch;
}

} // namespace

void InspectionDAO::deleteSavedInspection(const Inspection& inspection, Callback<> callback) const
{
    deleteInspection(inspection.id(), inspection.UID(), std::move(callback));
}

void InspectionDAO::deleteSavedInspection(const QString& inspectionID, Callback<> callback) const
{
    const SQLResult stored = read(u"SELECT UID FROM inspection WHERE inspectionid = ?"_s, {inspectionID});
    if (!stored.failed())
        deleteInspection(inspectionID, stored.scalar().to<QString>(), std::move(callback));
}

void InspectionDAO::deleteNotUploadedInspection(const QString& inspectionID, Callback<> callback) const
{
    deleteSavedInspection(inspectionID, std::move(callback));
}

void InspectionDAO::deleteNotConfirmedInspection(const QString& inspectionID, Callback<> callback) const
{
    deleteSavedInspection(inspectionID, std::move(callback));
}

void InspectionDAO::deleteInspection(const QString& inspectionID, const QString& UID, Callback<> callback)
{
    const auto removeSnapshot = [callback = std::move(callback)](const std::vector<SQLResult>&) {
        removeSnapshotsOfDeletes();
        callback();
    };
    sqlRunner().executeModify(deletionOf({inspectionID, UID}), SQLRunner::ResultHandler::detached(removeSnapshot));
}

// The record keeps its id from new inspections, so the snapshot under it can only be the deleted one's.
void InspectionDAO::removeSnapshotsOfDeletes()
{
    const SQLResult deleted = read(uR"(SELECT inspectionid FROM deletedSnapshot
                                       WHERE inspectionid NOT IN (SELECT inspectionid FROM inspection))"_s);
    QStringList removed;
    for (const QString& id : deleted.texts()) {
        if (snapshot::remove(id))
            removed.append(id);
    }
    if (!removed.isEmpty())
        write(u"DELETE FROM deletedSnapshot WHERE inspectionid IN (SELECT value FROM json_each(?))"_s, {removed});
}

} // namespace vz
