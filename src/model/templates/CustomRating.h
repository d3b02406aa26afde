#pragma once

#include "model/GenericDZType.h"

namespace vz {

/// One value of a rating scale; a new one is the unrated rating.
class CustomRating : public GenericDZType {
    VZ_RECORD(CustomRating, GenericDZType)
    VZ_FIELD(QString, abbreviation, setAbbreviation)
    VZ_FIELD_WITH_EFFECT(QString, colorHexString, setColorHexString, rememberLightness, DEFAULT_COLOR_STRING)
    /// The rating's value in the scores, as a fraction.
    VZ_FIELD(double, percentage, setPercentage)
    VZ_FIELD(bool, deficient, setDeficient)
    VZ_FIELD(int, orderID, setOrderID)

public:
    static constexpr auto NA_RATING_ID = "-1"_L1;
    static constexpr auto UNRATED_RATING_ID = "-2"_L1;
    static constexpr auto DEFAULT_COLOR_STRING = "DEDEDE"_L1;

    CustomRating();

    /// Without a colour, what held for the last one.
    bool isLightColor() const;

private:
    bool m_wasLightColor = true;
};

/// A rating scale.
class CustomRatingTemplate : public GenericDZType {
    VZ_RECORD(CustomRatingTemplate, GenericDZType)
    VZ_FIELD(QString, description, setDescription, u""_s)
    VZ_FIELD(Map<Ref<CustomRating>>, customRatings, setCustomRatings)
    VZ_FIELD(QString, defaultCustomRatingID, setDefaultCustomRatingID, CustomRating::NA_RATING_ID)
};

} // namespace vz
