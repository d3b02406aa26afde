#include "store/InspectionDAO.h"

#include "model/inspection/Inspection.h"
#include "store/inspections/InspectionRows.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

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
    if (auto inspection = snapshot::load(inspectionID); inspection && inspection->UID() == row.text("UID")) {
        // One that was listed again may hold another id or none, and no location.
        inspection->setId(inspectionID);
        if (!inspection->serviceLocation())
            inspection->setServiceLocation(make<ServiceLocation>());
        return inspection;
    }
    return row.flag("legacy") ? loadLegacyInspection(inspectionID) : nullptr;
}

bool InspectionDAO::isLost(const QString& inspectionID) const
{
    const Row row = read(u"SELECT legacy FROM inspection WHERE inspectionid = ?"_s, {inspectionID}).first();
    return row && !row.flag("legacy") && !snapshot::exists(inspectionID);
}

Stored InspectionDAO::saveInspection(Ref<Inspection> inspection, bool finished, bool keepStatus) const
{
    return saveInspection(std::move(inspection), {}, finished, keepStatus);
}

Stored InspectionDAO::saveInspection(Ref<Inspection> inspection, const std::function<QStringList()>& pictures) const
{
    return saveInspection(std::move(inspection), pictures, false, false);
}

Stored InspectionDAO::saveInspection(Ref<Inspection> inspection, std::function<QStringList()> pictures, bool finished,
                                     bool keepStatus) const
{
    if (!inspection)
        return StorageFault::Unknown;
    if (inspection->id().isNull())
        inspection->setId(awaitInspectionID(*inspection));
    if (inspection->id().isNull())
        return Database::current().unwrittenRowFault(inspection->UID());
    if (isEmptied(*inspection))
        return StorageFault::Unknown;

    // The pictures' own writes may have failed or still be queued, and a file without a row would be purged. Reading
    // them makes the lists of entries that are not there yet, which the snapshot then holds.
    if (!pictures)
        pictures = [paths = picturesOf(*inspection)] { return paths; };

    inspection->clientSignatureSprite.reset();
    inspection->verivezevSignatureSprite.reset();
    StorageFault notEncoded = StorageFault::Unknown;
    auto bytes = snapshot::bytesOf(inspection, &notEncoded);
    if (!bytes)
        return notEncoded;

    const QStringList paths = pictures();
    Q_ASSERT(paths == picturesOf(*inspection));
    Batch rows = pictureRows(*inspection, paths);
    if (!keepStatus)
        addStatusChange(rows, inspection->id(), finished);

    // The lock keeps the row from going meanwhile, and the rows are committed only once the snapshot is on the disk.
    WriteTransaction transaction;
    const SQLResult update = transaction.execute(
        // An inspection of the earlier tables leaves its sign-off digest there: the snapshot holds it sealed.
        u"UPDATE inspection SET legacy = FALSE, signoffPassword = NULL, completedDate = ?3 WHERE inspectionid = (%1)"_s
            .arg(selectInspectionID),
        {inspection->id(), inspection->UID(), inspection->completedDate()});
    if (transaction.error())
        return transaction.error()->fault();
    if (update.rowsAffected == 0)
        return StorageFault::Unknown;
    transaction.execute(rows);
    if (transaction.error())
        return transaction.error()->fault();
    if (const Stored snapshot = snapshot::store(inspection->id(), std::move(*bytes)); !snapshot)
        return snapshot;
    if (!transaction.commit())
        return transaction.error()->fault();
    return Stored::done();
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
