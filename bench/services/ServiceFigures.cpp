/*
 * Measures two ways of rating on the Services tab: single taps on chips, and one rating applied to
 * all services. Tapping is compared between a long and a short list, marking all is followed as
 * the list grows. Each sample starts an inspection, replaces its services with generated ones,
 * opens the tab and pops it again at the end. After the timing it checks that ratings were really
 * set.
 */
#include "bench/Figure.h"
#include "bench/ScriptGarbage.h"
#include "model/inspection/Inspection.h"
#include "support/Fixture.h"
#include "support/app/AppFixture.h"

#include <algorithm>
#include <array>

namespace vz::bench {
namespace {

using namespace test;

constexpr int trackingItemsPerService = 5;

// All the services use the same rating template, so that they offer the same chips whatever the
// count.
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
        // A newly started inspection with new services, so that ratings from an earlier sample do
        // not carry over.
        running.startInspection(demo::birchStreet)->setServiceList(servicesOfOneScale(serviceCount));
        running.open(routes::inspection());
        // Looked up once before the timing, so that the taps below do not pay for finding the
        // chips.
        const std::array chips{ui.centreOf("OK"), ui.centreOf("NW")};
        // Draws the tab once, so that its first frame is not charged to the taps.
        ui.grab();
        const double total = millisecondsOf([&] {
            for (int tap = 0; tap < taps; ++tap) {
                // Even taps hit OK and odd ones NW, so none lands on the chip tapped just before
                // it. The twenty taps give ten of each.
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
    AppSurroundings surroundings;
    RunningApp running(surroundings.device, surroundings.clock, FormFactor::Phone);
    running.signIn(demo::field);
    // The value is the cost of a tap among 1000 services relative to one among 20, so the limit of
    // 1.5 allows the long list half as much again.
    return ratio(tapping(running, 1000), tapping(running, 20));
});

/// Opens the Services tab with so many unrated services and the Mark-all panel, chooses a rating, and applies it to
/// every service, up to the frame that shows the list after it.
Sample markingAll(RunningApp& running, int serviceCount)
{
    return [&running, serviceCount] {
        UiDriver& ui = running.ui;
        const auto inspection = running.startInspection(demo::birchStreet);
        inspection->setServiceList(servicesOfOneScale(serviceCount));
        running.open(routes::inspection());
        ui.tap("markAllButton");
        // The search is confined to the panel's rating system, since chips in the list answer to
        // OK as well.
        ui.tap(ui.find("OK", &ui.find("ratingSystem")));
        const QPointF apply = ui.centreOf("applyButton");
        ui.grab();
        collectScriptGarbage();
        // Only the tap on Apply and the frame after it are timed; opening the panel and choosing
        // the rating are already done.
        const double cost = costOf([&] {
            ui.tapAt(apply);
            ui.grab();
        });
        if (std::ranges::any_of(inspection->serviceList(),
                                [](const auto& service) { return !service->currentDetail()->rating(); }))
            qFatal("Mark all left a service unrated.");
        app().navigator().pop();
        ui.settle();
        return cost;
    };
}

const Figure markAllGrowth("mark-all-growth", 12, [] {
    AppSurroundings surroundings;
    RunningApp running(surroundings.device, surroundings.clock, FormFactor::Phone);
    running.signIn(demo::field);
    return growth([&](int serviceCount) { return markingAll(running, serviceCount); }, 100);
});

} // namespace
} // namespace vz::bench
