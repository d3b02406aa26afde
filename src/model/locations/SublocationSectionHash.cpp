/*
 * Defines the record that links a code's number to its place.
 */
#include "model/locations/SublocationSectionHash.h"

namespace vz {

VZ_DEFINE_RECORD(SublocationSectionHash)

} // namespace vz
