/*
 * Works out an inspection's two scores, one for services and one for tracking items, in a single
 * pass over its rated lines.
 */
#include "model/reports/PastInspection.h"

#include <QtNumeric>

namespace vz {

VZ_DEFINE_RECORD(PastInspection)

namespace {

struct WeightedScore {
    double sum = 0;
    double weight = 0;

    // Weights 2 and 1 with percentages 1 and 0.5 give 2.5 / 3 * 100, about 83.3. A zero weight
    // gives NaN instead of a division by zero.
    double value() const { return weight == 0 ? qQNaN() : sum / weight * 100; }
};

} // namespace

void PastInspection::calculateScores()
{
    // A null list leaves the earlier scores standing, while an empty one makes both NaN.
    if (m_details.isNull())
        return;

    WeightedScore services;
    WeightedScore trackingItems;
    for (const auto& line : m_details.all()) {
        if (line->customRatingName().isEmpty())
            continue;
        WeightedScore& score = line->trackingItemName().isEmpty() ? services : trackingItems;
        score.sum += line->weight() * line->percentage();
        score.weight += line->weight();
    }
    setServiceScore(services.value());
    setTrackingItemScore(trackingItems.value());
}

} // namespace vz
