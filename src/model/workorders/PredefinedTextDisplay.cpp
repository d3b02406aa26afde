/*
 * Supplies the record definition for a predefined line of a thread entry.
 */
#include "model/workorders/PredefinedTextDisplay.h"

namespace vz {

VZ_DEFINE_RECORD(PredefinedTextDisplay)

} // namespace vz
