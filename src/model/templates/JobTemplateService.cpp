/*
 * Supplies the record definitions behind the three service classes that the header declares.
 */
#include "model/templates/JobTemplateService.h"

namespace vz {

VZ_DEFINE_RECORD(TrackingItem)
VZ_DEFINE_RECORD(Service)
VZ_DEFINE_RECORD(JobTemplateService)

} // namespace vz
