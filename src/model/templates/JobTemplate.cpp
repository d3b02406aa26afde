#include "model/templates/JobTemplate.h"

namespace vz {

VZ_DEFINE_RECORD(JobTemplate)

} // namespace vz
