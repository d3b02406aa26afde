/*
 * Supplies the record definitions for a rating template and its details.
 */
#include "model/templates/SSATemplate.h"

namespace vz {

VZ_DEFINE_RECORD(SSADetail)
VZ_DEFINE_RECORD(SSATemplate)

} // namespace vz
