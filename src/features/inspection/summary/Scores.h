#pragma once

#include "model/inspection/Inspection.h"

#include <optional>

namespace vz {

/// A weighted mean of the percentages of ratings.
class Score {
public:
    /// What is no number is left out.
    void add(double weight, double percentage);
    /// A fraction, where 1 is full marks; nothing while nothing counts.
    std::optional<double> value() const;
    /// In the form that the location asks for, and in the device's locale.
    QString text(const ServiceLocation& location) const;

private:
    double m_sum = 0;
    double m_weights = 0;
};

/// The two scores of one kind of item.
struct ItemScores {
    /// A missing rating counts as its scale's default: once for each place that requires one, else once for the item.
    Score withDefaults;
    Score ratedOnly;
};

struct Scores {
    ItemScores services;
    ItemScores trackingItems;
};

/// From the committed entries of all services, whatever the filter shows. A default that `scales` lacks is left out.
Scores computeScores(const Inspection& inspection, const Map<Ref<CustomRatingTemplate>>& scales);

} // namespace vz
