/*
 * Defines the record type; its fields carry no logic of their own.
 */
#include "model/templates/InspectionTemplateType.h"

namespace vz {

VZ_DEFINE_RECORD(InspectionTemplateType)

} // namespace vz
