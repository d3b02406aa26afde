#pragma once

#include "platform/Literals.h"
#include "store/sql/Batch.h"

#include <QStringList>

#include <array>

namespace vz {

class Inspection;

/// The tables that file an inspection as saved for later, queued for upload or, in older stores, unconfirmed.
namespace StatusTable {
inline constexpr auto unfinished = "servicelocationUnfinishedInspections"_L1;
inline constexpr auto finished = "servicelocationFinishedInspections"_L1;
inline constexpr auto unconfirmed = "servicelocationUnconfirmedInspections"_L1;
inline constexpr std::array all{unfinished, finished, unconfirmed};
} // namespace StatusTable

/// Selects the id of the inspection whose id is ?1 and whose UID is ?2, if it is still stored. A new inspection is
/// found without its id, and one from an older store may have no UID.
inline constexpr auto selectInspectionID = R"(
    SELECT max(inspectionid) FROM inspection
    WHERE UID IS ?2 AND (inspectionid = ?1 OR (?1 IS NULL AND ?2 IS NOT NULL)))"_L1;

/// Records the pictures, so that the purge keeps their files for as long as the inspection's row.
QueuedStatement pictureRows(const Inspection& inspection, const QStringList& paths);
/// The pictures of its committed entries.
QStringList picturesOf(const Inspection& inspection);
/// Files it as queued for upload when `finished`, else as saved for later, in place of either.
void addStatusChange(Batch& batch, const QString& inspectionID, bool finished);

} // namespace vz
