#pragma once

#include "platform/Literals.h"

#include <array>

namespace vz {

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

} // namespace vz
