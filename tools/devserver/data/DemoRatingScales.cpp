/*
 * Builds the rating scales from a table and stores each in the world with its ratings. ratingOf
 * derives a rating's id, rank and deficiency from its place and percentage, and addRatingScales
 * gathers the ratings and points the scale at its default.
 */
#include "devserver/data/DemoParts.h"

namespace vz::dev::demo {

namespace {

struct RatingRow {
    QString name;
    QString abbreviation;
    QString color;
    // A fraction from 0 to 1, not a figure out of 100.
    double percentage;
};

struct ScaleRow {
    Named scale;
    QString description;
    // Counts from 0 and must lie within ratings: 1 in fiveLevels means "Tidy".
    int defaultIndex;
    QList<RatingRow> ratings; // From best to worst.
};

// The limit itself still passes, as ratingOf compares with "less than": "Good" at 0.7 is
// acceptable, "Fair" at 0.6 on the same scale is deficient.
constexpr double lowestAcceptable = 0.7;

const QList<ScaleRow> scales{
    {passFail, "For work that is either done or not", 0, {{"Pass", "P", "2E7D32", 1}, {"Fail", "F", "C62828", 0}}},
    {threeLevels,
     "The everyday scale",
     0,
     {
         {meetsStandard.name, "OK", "2E7D32", 1},
         {needsWork.name, "NW", "FFC94D", 0.6},
         {unacceptable.name, "UN", "C62828", 0},
     }},
    {fiveLevels,
     "How clean a place looks",
     1,
     {
         {"Spotless", "5", "1B5E20", 1},
         {"Tidy", "4", "2E7D32", 0.85},
         {"Fair", "3", "FFD54F", 0.7},
         {"Dingy", "2", "BF5700", 0.4},
         {"Neglected", "1", "C62828", 0},
     }},
    {tenPoints,
     "The condition of floors and finishes",
     2,
     {
         {"Like new", "10", "1B5E20", 1},
         {"Excellent", "9", "2E7D32", 0.9},
         {"Very good", "8", "4B7F2A", 0.8},
         {"Good", "7", "B5D66B", 0.7},
         {"Fair", "6", "E6E36A", 0.6},
         {"Dull", "5", "FFD54F", 0.5},
         {"Worn", "4", "FFB74D", 0.4},
         {"Poor", "3", "BF5700", 0.3},
         {"Very poor", "2", "C62828", 0.2},
         {"Damaged", "1", "8E1B1B", 0.1},
     }},
};

Ref<CustomRating> ratingOf(const ScaleRow& scale, int index)
{
    const RatingRow& row = scale.ratings[index];
    // Two digits keep the ids of a scale equally long, even with ten ratings: the suffixes run
    // from "01" to "10".
    auto rating = makeNamed<CustomRating>({childID(scale.scale.id, index, 2), row.name});
    rating->setAbbreviation(row.abbreviation);
    rating->setColorHexString(row.color);
    rating->setPercentage(row.percentage);
    rating->setDeficient(row.percentage < lowestAcceptable);
    rating->setOrderID(index + 1);
    return rating;
}

} // namespace

void addRatingScales(World& world)
{
    for (const ScaleRow& row : scales) {
        // Created anew for each scale, so that no ratings carry over from the previous one.
        Map<Ref<CustomRating>> ratings;
        for (int index = 0; index < row.ratings.size(); ++index) {
            const auto rating = ratingOf(row, index);
            ratings.insert(rating->id(), rating);
        }
        const auto scale = makeNamed<CustomRatingTemplate>(row.scale);
        scale->setDescription(row.description);
        scale->setCustomRatings(ratings);
        // Must build the id just as ratingOf does, with the same parent and width, or the default
        // would match none of the ratings.
        scale->setDefaultCustomRatingID(childID(row.scale.id, row.defaultIndex, 2));
        world.ratingScales.insert(scale->id(), scale);
    }
}

} // namespace vz::dev::demo
