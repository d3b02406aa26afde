/*
 * Defines the records for sublocations, their sections and templates, and a chosen area.
 */
#include "model/locations/SubLocation.h"

namespace vz {

VZ_DEFINE_RECORD(SubLocationSection)
VZ_DEFINE_RECORD(SubLocation)
VZ_DEFINE_RECORD(SubLocationTemplate)
VZ_DEFINE_RECORD(SelectedSubLocationSection)

} // namespace vz
