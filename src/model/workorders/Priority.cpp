#include "model/workorders/Priority.h"

namespace vz {

VZ_DEFINE_RECORD(Priority)

} // namespace vz
