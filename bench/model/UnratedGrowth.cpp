/*
 * Measures how the search for unrated work in an inspection grows with its number of services. The
 * inspection is built while the sample's lambda is created, so the measured body holds only the
 * two searches. Both have to come back empty, and a hit ends the program.
 */
#include "bench/Figure.h"
#include "model/inspection/Inspection.h"
#include "platform/device/Clock.h"
#include "platform/records/Conversions.h"

namespace vz::bench {
namespace {

constexpr int placesPerService = 10;

// Everything is rated, so that neither test can stop early.
Ref<Inspection> ratedInspection(int serviceCount)
{
    const auto rating = make<CustomRating>();
    rating->setId(u"1"_s);
    const RefList<JobTemplateService> services;
    const RefList<SSADetail> requiredRatings;

    for (int serviceNumber = 0; serviceNumber < serviceCount; ++serviceNumber) {
        const auto service = make<JobTemplateService>();
        service->setJobTemplateServiceID(idText(10000 + serviceNumber));
        services.append(service);

        for (int place = 0; place < placesPerService; ++place) {
            const auto entry = make<InspectionDetail>();
            entry->setRating(rating);
            // Two neighbouring places share a sublocation, while each has a section of its own:
            // places 0 and 1 give sublocation 100 with sections 200 and 201, place 9 gives 104
            // with 209.
            entry->setSublocationID(idText(100 + place / 2));
            entry->setSectionID(idText(200 + place));
            service->details().append(entry);

            const auto required = make<SSADetail>();
            // The same three ids as on the service and its detail, so that each required rating
            // has a rated counterpart.
            required->setJobTemplateServiceID(service->jobTemplateServiceID());
            required->setSubLocationID(entry->sublocationID());
            required->setSectionID(entry->sectionID());
            requiredRatings.append(required);
        }
    }

    const auto ssaTemplate = make<SSATemplate>();
    ssaTemplate->setDetails(requiredRatings);
    auto inspection = make<Inspection>();
    inspection->setServiceList(services);
    inspection->setSsaTemplates({ssaTemplate});
    return inspection;
}

/// The search for an unrated service or required rating, over so many services.
Sample searchForUnrated(int serviceCount)
{
    return measured([inspection = ratedInspection(serviceCount)] {
        // The second search runs only if the first returns false, so a fully rated inspection
        // makes both of them run.
        if (inspection->hasUnratedSSA() || inspection->hasUnratedServices())
            qFatal("A rated inspection was found to be unrated");
    });
}

const Figure unratedGrowth("unrated-growth", 12, [] {
    const SystemClock clock;
    return growth(searchForUnrated, 200, 15);
});

} // namespace
} // namespace vz::bench
