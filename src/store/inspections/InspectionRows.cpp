/*
 * Gathers the picture paths of an inspection and builds the statements that store them or that
 * file the inspection as finished or unfinished. Nothing is executed here: the caller gets a
 * statement or a longer batch, and runs it with its other changes.
 */
#include "store/inspections/InspectionRows.h"

#include "model/inspection/Inspection.h"
#include "store/InspectionDAO.h"

namespace vz {

// The paths are bound as one JSON array, which json_each splits into rows. EXCEPT drops pairs
// already stored and also repeats within the list: with a stored, the paths a, b, b add only b. An
// inspection without a row adds nothing.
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
    for (const auto& service : inspection.serviceList().all())
        InspectionDAO::addPicturesOf(*service, paths);
    return paths;
}

void InspectionDAO::addPicturesOf(const JobTemplateService& service, QStringList& paths)
{
    // The entries are read where they lie: a reference taken to each would change counts that the other thread reads.
    const auto entriesOf = [](const auto& list) -> const std::vector<Value>& {
        return ValueTraits<std::remove_cvref_t<decltype(list)>>::body(list)->items();
    };
    const auto collect = [&](const ServiceBase& item) {
        for (const Value& entry : entriesOf(item.details())) {
            const auto& detail = static_cast<const InspectionDetail&>(**entry.getIf<Ref<Record>>());
            if (!detail.imageURL().isEmpty())
                paths.append(detail.imageURL());
        }
    };
    collect(service);
    // Tracking items have details of their own, whose pictures follow the service's.
    for (const Value& item : entriesOf(service.trackingItems()))
        collect(static_cast<const TrackingItem&>(**item.getIf<Ref<Record>>()));
}

void addStatusChange(Batch& batch, const QString& inspectionID, bool finished)
{
    // Clearing both tables first keeps the inspection from being in both, and lets the same change
    // be applied twice. The location is taken from the inspection's row, so without that row it
    // ends up in neither.
    for (const auto table : {StatusTable::unfinished, StatusTable::finished})
        batch.add(u"DELETE FROM %1 WHERE inspectionid = ?"_s.arg(table), {inspectionID});
    batch.add(uR"(INSERT INTO %1 (servicelocationid, inspectionid)
                  SELECT serviceLocationID, inspectionid FROM inspection WHERE inspectionid = ?)"_s.arg(
                  finished ? StatusTable::finished : StatusTable::unfinished),
              {inspectionID});
}

} // namespace vz
