/*
 * Measures how the cost of computing an inspection's scores grows with its number of services. The
 * inspection is built when growth() asks for a sample, so the measured part is computeScores() and
 * a check of its result. The services refer by id to the one rating scale that is passed in beside
 * them.
 */
#include "bench/Figure.h"
#include "features/inspection/summary/Scores.h"
#include "platform/device/Clock.h"
#include "platform/records/Conversions.h"

namespace vz::bench {
namespace {

constexpr int itemsPerService = 5;

void rateAt(ServiceBase& item, const QString& sublocationID, const Ref<CustomRating>& rating)
{
    const auto entry = make<InspectionDetail>();
    entry->setRating(rating);
    entry->setSublocationID(sublocationID);
    item.details().append(entry);
}

// Ten entries and one required place for each service.
Ref<Inspection> ratedInspection(int serviceCount, const Ref<CustomRating>& rating)
{
    const RefList<JobTemplateService> services;
    const RefList<SSADetail> requiredRatings;
    for (int number = 0; number < serviceCount; ++number) {
        const auto service = make<JobTemplateService>();
        service->setJobTemplateServiceID(idText(10000 + number));
        service->setCustomRatingTemplateID(u"1"_s);
        services.append(service);
        for (int place = 0; place < itemsPerService; ++place) {
            service->trackingItems().append(make<TrackingItem>());
            // The service and its new item are rated at the same place, so after the loop the
            // service has entries at places 0 to 4 and each item has one.
            rateAt(*service, idText(place), rating);
            rateAt(*service->trackingItems().last(), idText(place), rating);
        }
        requiredRatings.append(make<SSADetail>());
        requiredRatings.last()->setJobTemplateServiceID(service->jobTemplateServiceID());
        // Place 4, the last that the loop has rated.
        requiredRatings.last()->setSubLocationID(idText(itemsPerService - 1));
    }

    auto inspection = make<Inspection>();
    inspection->setServiceList(services);
    inspection->setSsaTemplates({make<SSATemplate>()});
    inspection->ssaTemplates().first()->setDetails(requiredRatings);
    return inspection;
}

/// The scores of an inspection of so many services.
Sample scoring(int serviceCount)
{
    const auto rating = make<CustomRating>();
    rating->setId(u"7"_s);
    // This one rating serves for the entries and as the scale's default, so the average is 0.5 at
    // any size. Halves add up exactly in binary, which lets the check below compare without a
    // tolerance.
    rating->setPercentage(0.5);
    const auto scale = make<CustomRatingTemplate>();
    scale->setCustomRatings({{rating->id(), rating}});
    scale->setDefaultCustomRatingID(rating->id());

    return measured([inspection = ratedInspection(serviceCount, rating), scale] {
        if (computeScores(*inspection, {{u"1"_s, scale}}).trackingItems.withDefaults.value() != 0.5)
            qFatal("The score is wrong");
    });
}

const Figure scoresGrowth("scores-growth", 12, [] {
    const SystemClock clock;
    // Sizes of 100, 400 and 1000 services, thus 1000, 4000 and 10,000 entries, with the times
    // taken in fifteen rounds.
    return growth(scoring, 100, 15);
});

} // namespace
} // namespace vz::bench
