/*
 * Puts the ratings of a template in order and offers them as chips for QML; a position counts the
 * same in both lists.
 */
#include "features/ratings/RatingScale.h"

#include "platform/Literals.h"

#include <QVariantMap>

#include <algorithm>

namespace vz {

RatingScale RatingScale::sortedFrom(const CustomRatingTemplate& ratingTemplate)
{
    RatingScale scale;
    scale.m_ratings = ratingTemplate.customRatings().values();
    // Null entries must go before the sort, whose comparison dereferences each one.
    scale.m_ratings.removeAll(nullptr);
    // Stable, so ratings with equal order ids stay as they were.
    std::stable_sort(scale.m_ratings.begin(), scale.m_ratings.end(),
                     [](const auto& a, const auto& b) { return a->orderID() < b->orderID(); });
    return scale;
}

int RatingScale::positionOf(const Ref<CustomRating>& rating) const
{
    for (int position = 0; rating && position < m_ratings.size(); ++position) {
        // Compared by id, so another record of the same rating is found too.
        if (m_ratings[position]->id() == rating->id())
            return position;
    }
    return -1;
}

QVariantList RatingScale::chips() const
{
    QVariantList chips;
    for (const auto& rating : m_ratings) {
        chips.append(QVariantMap{{u"label"_s, rating->abbreviation()},
                                 {u"name"_s, rating->name()},
                                 {u"colorHexString"_s, rating->colorHexString()}});
    }
    return chips;
}

} // namespace vz
