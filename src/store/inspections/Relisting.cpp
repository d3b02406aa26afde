#include "store/InspectionDAO.h"

#include "model/inspection/Inspection.h"
#include "store/inspections/InspectionRows.h"
#include "store/inspections/Snapshot.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

/// The rows of a saved inspection, and of its location for the lists. A location that a download brings later
/// replaces this row, and the clean-up keeps it for as long as the inspection.
Batch rowsOf(const Inspection& inspection)
{
    const ServiceLocation& location = *inspection.serviceLocation();
    Batch batch;
    batch.add(uR"(INSERT OR IGNORE INTO servicelocation
                      (servicelocationid, name, clientid, inspectionscoredisplaytypeid, inspectionscoredisplaydecimalplaces)
                  VALUES (?, ?, ?, ifnull(?, '1'), ?))"_s,
              {location.id(), location.name(), location.clientId(), location.inspectionScoreDisplayTypeID(),
               location.inspectionScoreDisplayDecimalPlaces()});
    const auto inspectedBy = inspection.inspectedBy();
    batch.add(uR"(INSERT INTO inspection (inspectionid, serviceLocationID, UID, inspectedByID, completedDate, legacy)
                  VALUES (?, ?, ?, ?, ?, FALSE))"_s,
              {inspection.id(), location.id(), inspection.UID(), inspectedBy ? inspectedBy->id() : QString(),
               inspection.completedDate()});
    batch.add(pictureRows(inspection, picturesOf(inspection)));
    addStatusChange(batch, inspection.id(), false);
    return batch;
}

} // namespace

void InspectionDAO::relistSnapshots(WriteTransaction& transaction) const
{
    for (const QString& id : snapshot::storedIDs()) {
        // One that cannot be read keeps its file, and new inspections get ids above it.
        const auto inspection = snapshot::load(id);
        if (inspection && inspection->id() == id && inspection->serviceLocation()
            && !inspection->serviceLocation()->id().isEmpty())
            transaction.execute(rowsOf(*inspection));
    }
}

} // namespace vz
