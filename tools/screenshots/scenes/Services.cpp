/*
 * Photographs the service list of a started inspection and the screens reached from it: search,
 * filters, tracking items, notes and details. Every scene first signs in a field user and waits
 * for the list, either at the default start place or at a chosen section. From there the scenes
 * work by taps and typing, and the clock is advanced by hand where a timed state matters.
 */
#include "model/inspection/Inspection.h"
#include "screenshots/Scene.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

using namespace std::chrono_literals;

void openServices(RunningApp& running, const routes::StartPlace& start = {})
{
    running.signIn(demo::field);
    running.startInspection(demo::harborPoint);
    running.open(routes::inspection(start));
    running.ui.waitFor("servicesList");
}

// Indices of the sublocation and section to start in, for scenes that need a particular place
// rather than the default.
constexpr routes::StartPlace lobby{.sublocationIndex = 1, .sectionIndex = 2};

const AppScene services(u"ServicesView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    // On a phone the back step closes the rating choice; elsewhere a tap near the left edge,
    // outside it, does.
    const auto dismiss = [&] { studio.formFactor == FormFactor::Phone ? ui.back() : ui.tapAt({5, 700}); };
    openServices(running);
    ui.tap("8");
    studio.shoot(ui);
    ui.tap("titleButton");
    studio.shoot(ui, u"information"_s);
    ui.back();
    ui.tap("addDetailsButton");
    // One second in, the saved state is still on screen for the picture; the three seconds after
    // it let that state pass before the next taps.
    ui.advance(1s);
    studio.shoot(ui, u"saved"_s);
    ui.advance(3s);

    ui.tap("markAllButton");
    // The search is limited to the rating system, since a rating button found in the whole window
    // could belong to another part.
    ui.tap(ui.find("ratingButton", &ui.find("ratingSystem")));
    studio.shoot(ui, u"mark-all"_s);
    dismiss();

    ui.tap("searchButton");
    ui.type("searchInput", u"floor"_s);
    studio.shoot(ui, u"search"_s);
    ui.tap(demo::groundFloor.name);
    studio.shoot(ui, u"empty"_s);

    ui.tap("filterButton");
    studio.shoot(ui, u"filter"_s);
    ui.tap("sectionFilter");
    studio.shoot(ui, u"filter-choice"_s);
});

const AppScene trackingItems(u"TrackingItemsView"_s, [](RunningApp& running, Studio& studio) {
    openServices(running, lobby);
    running.ui.tap("NW");
    running.ui.tap("trackingItemsButton");
    running.ui.tap("OK");
    studio.shoot(running.ui);
});

const AppScene detailNotes(u"InspectionDetailNotesView"_s, [](RunningApp& running, Studio& studio) {
    openServices(running, lobby);
    running.ui.tap("notesButton");
    running.ui.type("notesInput", u"Fingerprints on the inner door, at the height of the handle."_s);
    studio.shoot(running.ui);
});

const AppScene details(u"DetailsView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openServices(running, lobby);
    // The photo is lined up before the taps that ask for one, so the pick has an answer ready.
    running.userPicks({running.photoFile()});
    ui.tap("cameraButton");
    ui.tap(Texts::get(u"prompt.ChooseExisting"_s));
    AppData::getInstance().currentInspection()->currentService()->currentDetail()->setNotes(
        u"Streaks on both doors."_s);
    // Rates and adds twice, first NW and then OK, so the details screen has more than one entry to
    // list.
    for (const char* rating : {"NW", "OK"}) {
        ui.tap(rating);
        ui.tap("addDetailsButton");
    }
    ui.advance(3s);
    ui.tap("detailsButton");
    studio.shoot(ui);
    ui.tap("ratingPopOver");
    studio.shoot(ui, u"rating"_s);
});

} // namespace
} // namespace vz::test
