/*
 * Drives the running app through its reports and photographs each in several states. Most scenes
 * start from the report menu, which needs a signed-in manager and a started inspection, and then
 * enter a report by its tile. Others open a route directly to pass in hand-made or picked data.
 * Changes to roles, server history or report values are followed by reopening the screen, so that
 * the next picture is taken from the new data.
 */
#include "features/reports/ReportRoutes.h"
#include "model/Constants.h"
#include "model/inspection/Inspection.h"
#include "model/people/CurrentUser.h"
#include "screenshots/Scene.h"
#include "session/AppData.h"
#include "support/ui/Pickers.h"

namespace vz::test {
namespace {

void openMenu(RunningApp& running, const demo::Named& location = demo::harborPoint)
{
    running.signIn(demo::manager);
    running.startInspection(location);
    running.open(routes::reports());
}

// Taps the tile and then waits for the screen of the given route, so callers can shoot or tap
// straight away. The menu must be showing, since the tile is looked up there.
template <typename Data>
void openReport(RunningApp& running, const char* tile, Route<Data> route)
{
    running.ui.tap(tile);
    running.waitForScreen(route);
}

void showLastPage(UiDriver& ui)
{
    // Starts at 1 because the first page already shows: a count of 4 gives three drags to the
    // left, while 1 or 0 gives none. The count is read anew on each pass.
    for (int page = 1; page < ui.find("pages").property("count").toInt(); ++page)
        ui.drag("pages", {-0.45 * ui.stage().width(), 0});
}

const AppScene menu(u"ReportView"_s, [](RunningApp& running, Studio& studio) {
    openMenu(running);
    studio.shoot(running.ui);
    choose(running.ui, "sublocation", demo::groundFloor.name);
    running.ui.tap("makePicturesAvailableOffline");
    studio.shoot(running.ui, u"settings"_s);

    // The role is set after the first pictures, and the menu is opened again to show it with the
    // added role.
    AppData::getInstance().currentUser()->setRoles({{QString(Constants::ROLE_ID_ALLOW_AVERAGEINSPECTIONSCORES), true}});
    running.open(routes::reports());
    studio.shoot(running.ui, u"three-tiles"_s);
});

const AppScene scores(u"AverageInspectionScoreReportPagedView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openMenu(running, demo::cedarClinic);
    // Months 3 to 9 make seven taps, all before the report is opened.
    for (int month = 3; month < 10; ++month)
        ui.tap("incButton");
    openReport(running, "averageScoresButton", routes::averageScores);
    studio.shoot(ui);
    showLastPage(ui);
    studio.shoot(ui, u"numbers"_s);
    // Returns to the menu, where the tile for the second visit is.
    ui.back();

    // Removes inspections completed more than 5 days before the studio clock's time: one from 6
    // days ago goes, one from exactly 5 days ago stays. This thins the history for the picture
    // with few bars.
    running.server.world().historyOf(demo::cedarClinic.id).inspections.removeIf([&](const auto& inspection) {
        return inspection.completedDate.daysTo(studio.clock.now()) > 5;
    });
    openReport(running, "averageScoresButton", routes::averageScores);
    ui.tap("barRow");
    studio.shoot(ui, u"one"_s);
});

const AppScene topTen(u"TopTenReportView"_s, [](RunningApp& running, Studio& studio) {
    openMenu(running);
    openReport(running, "topTenButton", routes::topTen);
    studio.shoot(running.ui);

    const QString name = u"Clean, disinfect and polish all fixtures, mirrors and partitions of the public restrooms"_s;
    const auto report = make<TopTenReport>();
    // The counts run from three digits down to one beside the same long name, which tries the
    // layout at both widths. The last count, 1, is the one tapped below as "1×".
    report->setValues({make<TopTenEntry>(name, 140), make<TopTenEntry>(name, 70), make<TopTenEntry>(name, 1)});
    running.open(routes::topTen({report}));
    studio.shoot(running.ui, u"long"_s);
    running.ui.tap("1×");
    studio.shoot(running.ui, u"tip"_s);

    report->setValues({make<TopTenEntry>(name, 1)});
    running.open(routes::topTen({report}));
    studio.shoot(running.ui, u"one"_s);
});

const AppScene timeTracking(u"TimeTrackingReport"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openMenu(running);
    openReport(running, "timeTrackingButton", routes::timeTracking);
    studio.shoot(ui);
    ui.tap("filterButton");
    studio.shoot(ui, u"filter"_s);
    ui.tap("startDateFilter");
    studio.shoot(ui, u"date"_s);
    // The date choice is left by a different button on tablets; the back step after it is common
    // to both layouts.
    ui.tap(ui.stage().isTablet() ? "filterBackButton" : "okButton");
    ui.back();
    studio.shoot(ui, u"empty"_s);
});

const AppScene entry(u"TimeTrackingEntryView"_s, [](RunningApp& running, Studio& studio) {
    openMenu(running);
    // Needs at least one scan in the location's history, as last() must not be called on an empty
    // list.
    running.open(routes::timeTrackingEntry(running.server.world().historyOf(demo::harborPoint.id).scans.last()));
    studio.shoot(running.ui);
});

const AppScene asYouGo(u"AsYouGoReportView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    running.signIn(demo::manager);
    const auto inspection = running.startInspection(demo::harborPoint);
    // The service is chosen before the report opens, because the route names only the kind of
    // subject and not which service.
    inspection->setCurrentService(inspection->serviceList().find(
        [](const auto& service) { return service->jobTemplateServiceID() == "3102"_L1; }));
    running.open(routes::asYouGoReport(routes::AsYouGoSubject::Service));
    ui.tap("settingsButton");
    ui.tap("downloadPictures");
    studio.shoot(ui, u"settings"_s);
    ui.tap("doneButton");
    // Waits for the settings pop-up to be gone, so it cannot cover the report in the next picture.
    ui.waitUntil([&] { return ui.stage().openPopUps().isEmpty(); });
    studio.shoot(ui);
    showLastPage(ui);
    studio.shoot(ui, u"scores"_s);
});

} // namespace
} // namespace vz::test
