#include "bench/Figure.h"
#include "features/inspection/services/PendingRatings.h"
#include "model/inspection/Inspection.h"
#include "support/Fixture.h"
#include "support/app/RunningApp.h"

#include <array>

namespace vz::bench {
namespace {

using namespace test;

constexpr int trackingItemsPerService = 5;

RefList<JobTemplateService> servicesOfOneScale(int count)
{
    const RefList<JobTemplateService> services;
    for (int number = 0; number < count; ++number) {
        const auto service = make<JobTemplateService>();
        service->setName(u"Clean and restock room %1"_s.arg(1000 + number));
        service->setCustomRatingTemplateID(demo::threeLevels.id);
        for (int item = 0; item < trackingItemsPerService; ++item)
            service->trackingItems().append(make<TrackingItem>());
        services.append(service);
    }
    return services;
}

/// Opens the Services tab with so many services, and taps two chips in turn, drawing the frame after each.
Sample tapping(RunningApp& running, int serviceCount)
{
    return [&running, serviceCount] {
        constexpr int taps = 20;
        UiDriver& ui = running.ui;
        running.startInspection(demo::birchStreet)->setServiceList(servicesOfOneScale(serviceCount));
        running.open(routes::inspection());
        const std::array chips{ui.centreOf("OK"), ui.centreOf("NW")};
        ui.grab();
        const double total = millisecondsOf([&] {
            for (int tap = 0; tap < taps; ++tap) {
                ui.tapAt(chips[tap % 2]);
                ui.grab();
            }
        });
        if (!AppData::getInstance().currentInspection()->serviceList().first()->currentDetail()->rating())
            qFatal("The taps rated nothing.");
        app().navigator().pop();
        ui.settle();
        return total / taps;
    };
}

const Figure ratingTap("rating-tap", 1.5, [] {
    useTestSettings();
    FakeDevice device;
    ManualClock clock;
    RunningApp running(device, clock, FormFactor::Phone);
    running.signIn(demo::field);
    return ratio(tapping(running, 1000), tapping(running, 20));
});

/// Two ratings take turns, so that every round changes every entry.
Sample marking(int serviceCount)
{
    return timed([services = servicesOfOneScale(serviceCount),
                  ratings = std::array{make<CustomRating>(), make<CustomRating>()}] {
        for (const auto& rating : ratings)
            markAll(services, {{demo::threeLevels.id, rating}}, MarkContext::ALL);
    });
}

const Figure markAllGrowth("mark-all-growth", 12, [] { return ratio(marking(1000), marking(100), 31); });

} // namespace
} // namespace vz::bench
