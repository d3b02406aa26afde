/*
 * Scales a bar chart by choosing round tick steps for its axis and turning bars, ticks and goal
 * into fractions of the axis.
 */
#include "features/reports/charts/ChartData.h"

#include "platform/records/Conversions.h"

#include <cmath>

namespace vz {

namespace {

constexpr int mostIntervals = 6;
constexpr double largestMaximum = 1e9;

} // namespace

// Takes the smallest step of 1, 2, 5 or 10 times a power of ten that spans the maximum in six
// intervals or fewer. For 100, 100 / 6 gives the power 10; steps of 10 reach only 60, steps of 20
// reach 120, so the step is 20.
ValueAxis ValueAxis::upTo(double maximum)
{
    // The lower bound keeps 0 and negative values away from the logarithm.
    maximum = std::clamp(maximum, 1.0, largestMaximum);
    const double magnitude = std::pow(10, std::floor(std::log10(maximum / mostIntervals)));
    for (const int factor : {1, 2, 5}) {
        if (factor * magnitude * mostIntervals >= maximum)
            return {maximum, factor * magnitude};
    }
    return {maximum, 10 * magnitude};
}

// A highest value of 45 gets steps of 10, and so an axis that ends at 50.
ValueAxis ValueAxis::covering(double highest)
{
    const auto [maximum, tickInterval] = upTo(highest);
    return {std::ceil(maximum / tickInterval) * tickInterval, tickInterval};
}

ChartData::ChartData()
    : m_bars{{"fraction", [this](const Bar& bar) { return fractionOf(bar.value); }},
             {"category", &Bar::category},
             {"label", &Bar::label},
             {"tip", &Bar::tip}}
{}

void ChartData::show(std::vector<Bar> bars, ValueAxis axis, const QString& unit, std::optional<double> goal)
{
    // Must be set first, since fractionOf() divides by this axis for the goal, the ticks and the
    // bars.
    m_axis = axis;
    // An absent goal compares as less than 0, so it gives -1, as does a goal beyond the end of the
    // axis.
    m_goalFraction = goal > 0 && goal <= axis.maximum ? fractionOf(*goal) : -1;

    std::vector<Tick> ticks;
    // Rounding each sum keeps binary fractions such as 0.2 from drifting, which could push the
    // last tick past the maximum. The loop needs a positive interval; upTo() gives at least 0.2.
    for (double value = 0; value <= axis.maximum; value = roundHalfUp(value + axis.tickInterval, 1))
        ticks.push_back({fractionOf(value), shortestDecimal(value) + unit});
    m_ticks.setRows(std::move(ticks));
    m_bars.setRows(std::move(bars));
    emit changed();
}

double ChartData::fractionOf(double value) const
{
    return value > 0 ? std::min(value / m_axis.maximum, 1.0) : 0;
}

} // namespace vz
