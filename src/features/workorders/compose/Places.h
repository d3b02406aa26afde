#pragma once

#include "model/locations/SubLocation.h"

#include <vector>

/// The places that a new work order names. The choice is the `selected` flag of the sublocations and their sections.
namespace vz {

using Place = Ref<SelectedSubLocationSection>;

/// Each selected sublocation, followed by its selected sections.
std::vector<Place> selectedPlacesOf(const RefList<SubLocation>& sublocations);

/// Selects the section alone if there is one of that id, else the sublocation. Absent if there is no such sublocation.
Place selectPlace(const RefList<SubLocation>& sublocations, const QString& sublocationID, const QString& sectionID);

/// "12" or "12/4".
QString placeIDOf(const Place& place);

} // namespace vz
