#pragma once

#include "model/VZResourceManager.h"
#include "model/templates/CustomRating.h"

namespace vz {

/// The rating that every scale offers without storing it.
inline Ref<CustomRating> makeNotApplicableRating()
{
    const auto rating = make<CustomRating>();
    rating->setId(CustomRating::NA_RATING_ID);
    rating->setAbbreviation(VZResourceManager::getString(u"prompt.NAshort"_s));
    return rating;
}

} // namespace vz
