/*
 * Computes weighted averages for services and for tracking items, each once from the actual
 * ratings alone and once with defaults filled in for missing ones. The places that the templates
 * require decide how many ratings an item lacks. Each score gathers sums, and divides only when
 * its value or display text is asked for.
 */
#include "features/inspection/summary/Scores.h"

#include "model/Constants.h"
#include "model/VZResourceManager.h"
#include "platform/records/Conversions.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vz {
namespace {

using Places = std::vector<const SSADetail*>;

// The keys only view the ID text, so the strings behind them must outlive the map.
QHash<QStringView, Places> requiredPlacesByService(const Inspection& inspection)
{
    QHash<QStringView, Places> places;
    for (const auto& ssaTemplate : inspection.ssaTemplates()) {
        for (const auto& required : ssaTemplate->details())
            places[required->jobTemplateServiceID()].push_back(required.get());
    }
    return places;
}

// A rating of not applicable adds neither points nor weight.
bool counts(const Ref<CustomRating>& rating)
{
    return rating && rating->id() != CustomRating::NA_RATING_ID;
}

Ref<CustomRating> defaultOf(const Ref<CustomRatingTemplate>& scale)
{
    return scale ? scale->customRatings().value(scale->defaultCustomRatingID()) : nullptr;
}

bool isRatedAt(const ServiceBase& item, const SSADetail& place)
{
    return std::ranges::any_of(item.details().all(), [&place](const Ref<InspectionDetail>& entry) {
        return entry->sublocationID() == place.subLocationID() && entry->sectionID() == place.sectionID()
               && entry->isRated();
    });
}

// With three required places and a rating at one of them, two are missing. Without required
// places, one rating anywhere is enough. A not applicable rating is not missing either, so no
// default replaces it.
qsizetype missingRatingsOf(const ServiceBase& item, const Places& required)
{
    if (required.empty())
        return item.isRated() ? 0 : 1;
    return std::ranges::count_if(required, [&item](const SSADetail* place) { return !isRatedAt(item, *place); });
}

void addItem(ItemScores& scores, const ServiceBase& item, const Places& required, const Ref<CustomRating>& byDefault)
{
    for (const auto& entry : item.details().all()) {
        if (entry->isRated() && counts(entry->rating())) {
            scores.ratedOnly.add(item.weight(), entry->rating()->percentage());
            scores.withDefaults.add(item.weight(), entry->rating()->percentage());
        }
    }
    // One call stands for all missing ratings. For weight 2, one rating of 1.0 and two missing
    // with default 0.5, the sum is 2 + 4 * 0.5 = 4 over a weight of 6, or about 0.667, while the
    // score from ratings alone is 1.
    if (counts(byDefault))
        scores.withDefaults.add(item.weight() * double(missingRatingsOf(item, required)), byDefault->percentage());
}

} // namespace

void Score::add(double weight, double percentage)
{
    // A single infinite or undefined term would spoil the sum for good, so it is left out together
    // with its weight.
    if (!std::isfinite(weight * percentage))
        return;
    m_sum += weight * percentage;
    m_weights += weight;
}

std::optional<double> Score::value() const
{
    // Without any weight there is no average, which the text shows as not applicable rather than
    // as zero.
    return m_weights == 0 ? std::nullopt : std::optional(m_sum / m_weights);
}

QString Score::text(const ServiceLocation& location) const
{
    const auto fraction = value();
    if (!fraction)
        return VZResourceManager::getString(u"prompt.NAshort"_s);

    const bool isPercentage = location.inspectionScoreDisplayTypeID() == Constants::INSPECTION_SCORE_PERCENTAGE;
    const int decimalPlaces = std::clamp(location.inspectionScoreDisplayDecimalPlaces(), 0, 10);
    // The value is a fraction: 0.6667 with one decimal place shows as 66.7%.
    const double shown = roundHalfUp(isPercentage ? 100 * *fraction : *fraction, decimalPlaces);
    // The shortest form drops trailing zeros, so 50 is not shown as 50.0.
    const QString number = QLocale(VZResourceManager::locale()).toString(shown, 'f', QLocale::FloatingPointShortest);
    return isPercentage ? number + u'%' : number;
}

Scores computeScores(const Inspection& inspection, const Map<Ref<CustomRatingTemplate>>& scales)
{
    auto requiredPlaces = requiredPlacesByService(inspection);
    Scores scores;
    for (const auto& service : inspection.serviceList().all()) {
        // Moved out of the map rather than copied; the service and its tracking items are all
        // measured against these places.
        const Places required = requiredPlaces.take(service->jobTemplateServiceID());
        const auto byDefault = defaultOf(scales.value(service->customRatingTemplateID()));
        addItem(scores.services, *service, required, byDefault);
        for (const auto& item : service->trackingItems().all())
            addItem(scores.trackingItems, *item, required, byDefault);
    }
    return scores;
}

} // namespace vz
