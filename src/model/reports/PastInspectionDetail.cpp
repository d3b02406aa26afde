/*
 * Tells whether a line's colour is light, and remembers the result for when the colour is cleared.
 */
#include "model/reports/PastInspectionDetail.h"

#include "model/templates/LightColor.h"

namespace vz {

VZ_DEFINE_RECORD(PastInspectionDetail)

bool PastInspectionDetail::isLightColor() const
{
    return m_colorHex.isEmpty() ? m_wasLightColor : isLightHexColor(m_colorHex);
}

void PastInspectionDetail::rememberLightness()
{
    // With an empty colour this assigns the flag to itself, so the last result survives.
    m_wasLightColor = isLightColor();
}

} // namespace vz
