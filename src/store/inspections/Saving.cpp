#include "store/InspectionDAO.h"

#include "model/inspection/Inspection.h"
#include "store/inspections/InspectionRows.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

QueuedStatement pictureRows(const Inspection& inspection, const QStringList& paths)
{
    const auto sql = uR"(INSERT INTO inspectionpicture (inspectionid, picturepath)
                         SELECT inspectionid, value FROM inspection, json_each(?3) WHERE inspectionid = (%1)
                         EXCEPT SELECT inspectionid, picturepath FROM inspectionpicture)"_s;
    return QueuedStatement(sql.arg(selectInspectionID), {inspection.id(), inspection.UID(), paths});
}

QStringList picturesOf(const Inspection& inspection)
{
    QStringList paths;
    const auto collect = [&paths](const ServiceBase& item) {
        for (const auto& detail : item.details().all()) {
            if (!detail->imageURL().isEmpty())
                paths.append(detail->imageURL());
        }
    };
    for (const auto& service : inspection.serviceList().all()) {
        collect(*service);
        for (const auto& item : service->trackingItems().all())
            collect(*item);
    }
    return paths;
}

void addStatusChange(Batch& batch, const QString& inspectionID, bool finished)
{
    for (const auto table : {StatusTable::unfinished, StatusTable::finished})
        batch.add(u"DELETE FROM %1 WHERE inspectionid = ?"_s.arg(table), {inspectionID});
    batch.add(uR"(INSERT INTO %1 (servicelocationid, inspectionid)
                  SELECT serviceLocationID, inspectionid FROM inspection WHERE inspectionid = ?)"_s.arg(
                  finished ? StatusTable::finished : StatusTable::unfinished),
              {inspectionID});
}

/// Whether it is a row of a list or has been closed, so that saving it would wipe out the stored work.
bool isEmptied(const Inspection& inspection)
{
    return inspection.serviceList().isNull() && snapshot::exists(inspection.id());
}

} // namespace

Ref<Inspection> InspectionDAO::loadInspection(const QString& inspectionID) const
{
    const Row row = read(u"SELECT UID, legacy FROM inspection WHERE inspectionid = ?"_s, {inspectionID}).first();
    if (!row)
        return nullptr;
    if (auto inspection = snapshot::load(inspectionID); inspection && inspection->UID() == row.text("UID"))
        return inspection;
    return row.flag("legacy") ? loadLegacyInspection(inspectionID) : nullptr;
}

bool InspectionDAO::saveInspection(Ref<Inspection> inspection, bool finished, bool keepStatus) const
{
    if (!inspection)
        return false;
    if (inspection->id().isNull())
        inspection->setId(awaitInspectionID(*inspection));
    if (inspection->id().isNull() || isEmptied(*inspection))
        return false;

    // The pictures' own writes may have failed or still be queued, and a file without a row would be purged.
    Batch rows = pictureRows(*inspection, picturesOf(*inspection));
    if (!keepStatus)
        addStatusChange(rows, inspection->id(), finished);

    inspection->clientSignatureSprite.reset();
    inspection->verivezevSignatureSprite.reset();
    auto bytes = snapshot::bytesOf(inspection);
    if (!bytes)
        return false;

    // The lock keeps the row from going meanwhile, and the rows are committed only once the snapshot is on the disk.
    WriteTransaction transaction;
    const SQLResult update = transaction.execute(
        u"UPDATE inspection SET legacy = FALSE, completedDate = ?3 WHERE inspectionid = (%1)"_s.arg(selectInspectionID),
        {inspection->id(), inspection->UID(), inspection->completedDate()});
    if (update.rowsAffected == 0)
        return false;
    transaction.execute(rows);
    return !transaction.error() && snapshot::store(inspection->id(), std::move(*bytes)) && transaction.commit();
}

std::optional<bool> InspectionDAO::isFinishedOrDeleted(const Inspection& inspection) const
{
    const SQLResult result =
        read(uR"(SELECT id, id IN (SELECT inspectionid FROM %2 UNION SELECT inspectionid FROM %3) AS finished
                 FROM (SELECT (%1) AS id))"_s.arg(selectInspectionID, StatusTable::finished, StatusTable::unconfirmed),
             {inspection.id(), inspection.UID()});
    if (result.failed())
        return std::nullopt;
    const Row row = result.first();
    // Without an id, its row is still to come.
    return row && (row.text("id").isNull() ? !inspection.id().isNull() : row.flag("finished"));
}

// Goes by the UID, because only the original is given the id when it arrives, and not the copies made before.
QString InspectionDAO::awaitInspectionID(const Inspection& inspection)
{
    sqlRunner().waitUntilIdle();
    return read(selectInspectionID, {Value(), inspection.UID()}).scalar().to<QString>();
}

void InspectionDAO::saveInspectionPicture(const Inspection& inspection, const QString& picturePath) const
{
    // The file may have taken the last of the space. The next save writes the row, but a purge can come before that.
    const auto spare = [picturePath](const auto&) { Database::current().sparePicture(picturePath); };
    const auto spareUnlessRecorded = [spare](const std::vector<SQLResult>& results) {
        if (results.front().rowsAffected == 0)
            spare(results);
    };
    sqlRunner().executeModify(pictureRows(inspection, {picturePath}),
                              SQLRunner::ResultHandler::detached(spareUnlessRecorded),
                              SQLRunner::ErrorHandler::detached(spare));
}

} // namespace vz
