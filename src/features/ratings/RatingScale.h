#pragma once

#include "model/templates/CustomRating.h"

#include <QVariantList>

namespace vz {

/// The ratings of one scale, in the order in which a control offers them.
class RatingScale {
public:
    RatingScale() = default;
    explicit RatingScale(const RefList<CustomRating>& ratings) : m_ratings(ratings.toQList()) {}
    /// By `orderID`, which may put the not-applicable rating among the others.
    static RatingScale sortedFrom(const CustomRatingTemplate& ratingTemplate);

    /// Null for a position without a rating, such as -1.
    Ref<CustomRating> at(int position) const { return m_ratings.value(position); }
    /// Goes by id, since an inspection holds each rating more than once. -1 for none.
    int positionOf(const Ref<CustomRating>& rating) const;
    /// The `ratings` of a rating control: for each one its `label`, `name` and `colorHexString`.
    QVariantList chips() const;

private:
    QList<Ref<CustomRating>> m_ratings;
};

} // namespace vz
