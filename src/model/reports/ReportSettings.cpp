/*
 * Puts the report menu's type settings back in range after they are set.
 */
#include "model/reports/ReportSettings.h"

namespace vz {

VZ_DEFINE_RECORD(ReportSettings)
VZ_DEFINE_RECORD(AsYouGoReportSettings)

namespace {

// Positions 0 to 2 stay; 3 or -1 becomes the fallback. It writes through the reference, so the
// setter and its effect do not run again.
void keepInRange(int& position, int fallback)
{
    constexpr int lastPosition = 2;
    if (position < 0 || position > lastPosition)
        position = fallback;
}

} // namespace

void ReportSettings::checkPastInspectionType()
{
    keepInRange(m_pastInspectionType, internalAndExternal);
}

void ReportSettings::checkInspectionType()
{
    keepInRange(m_inspectionType, internalAndExternal);
}

void ReportSettings::checkAISPartialType()
{
    keepInRange(m_AISPartialType, unratedAsNA);
}

} // namespace vz
