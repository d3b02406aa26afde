/*
 * Makes a new rating start as unrated, and keeps the last colour's lightness for when the colour
 * is emptied.
 */
#include "model/templates/CustomRating.h"

#include "model/templates/LightColor.h"

namespace vz {

VZ_DEFINE_RECORD(CustomRating)
VZ_DEFINE_RECORD(CustomRatingTemplate)

CustomRating::CustomRating()
{
    setId(UNRATED_RATING_ID);
}

bool CustomRating::isLightColor() const
{
    return m_colorHexString.isEmpty() ? m_wasLightColor : isLightHexColor(m_colorHexString);
}

void CustomRating::rememberLightness()
{
    // An empty colour leaves the flag as it was.
    m_wasLightColor = isLightColor();
}

} // namespace vz
