/*
 * Gives each newly constructed inspection the current clock's time as its scheduled date.
 */
#include "model/inspection/InspectionBase.h"

#include "platform/device/Clock.h"

namespace vz {

VZ_DEFINE_RECORD(InspectionBase)

InspectionBase::InspectionBase() : m_scheduledDate(Clock::current().now()) {}

} // namespace vz
