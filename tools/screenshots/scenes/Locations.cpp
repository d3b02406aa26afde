/*
 * Takes pictures of the location list, a location's detail and the split view that joins them on
 * tablets. The scenes sign in with locations, arrange server mishaps or data beforehand where a
 * state calls for them, and move between list and detail. leaveDetail hides how that way back
 * differs by form factor.
 */
#include "model/inspection/Inspection.h"
#include "screenshots/Scene.h"
#include "store/InspectionDAO.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

/// Back to the list of locations, which a tablet shows beside the detail, or over it when upright.
void leaveDetail(UiDriver& ui, FormFactor formFactor)
{
    // A tablet lying flat matches neither branch, as its list is still in view.
    if (formFactor == FormFactor::Phone)
        ui.back();
    else if (formFactor == FormFactor::PortraitTablet)
        ui.tap("locations");
}

const AppScene list(u"ServiceLocationListView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    // Set before signing in, so that the first download fails and the list shows its offline
    // state.
    running.server.arrange(u"getDownloadableServiceLocations"_s, {.kind = dev::Mishap::Fault});
    running.signInWithLocations();
    studio.shoot(ui, u"offline"_s);

    // The held answer keeps the download unfinished for as long as the picture needs. The wait
    // below makes sure that the request has reached the server, and the release has to come before
    // waitForDownload, which could not end otherwise.
    running.server.arrange(u"getAllServiceLocationInfo"_s, {.kind = dev::Mishap::Hold});
    ui.advance(std::chrono::seconds(5));
    ui.drag("locationList", {0, 220});
    ui.waitUntil([&] { return running.server.heldCount() > 0; });
    studio.shoot(ui, u"downloading"_s);
    running.server.release();
    running.waitForDownload();

    for (const auto& location : {demo::elmCourt, demo::harborPoint}) {
        running.openLocation(location);
        ui.tap("favoritesGroup");
        // The favorite has to be stored before the detail is left, so that the list can show it.
        running.waitForWrites();
        leaveDetail(ui, studio.formFactor);
    }
    studio.shoot(ui);

    ui.tap("searchButton");
    ui.type("searchBar", u"center"_s);
    studio.shoot(ui, u"search"_s);

    ui.tap("savedBtn");
    studio.shoot(ui, u"no-inspections"_s);
    // Leaves two unfinished inspections and one finished, Birch Street's. The completion time
    // comes from the studio's clock, not from the computer's.
    for (const auto& [location, isFinished] :
         {std::pair(demo::elmCourt, false), {demo::cedarClinic, false}, {demo::birchStreet, true}}) {
        const auto inspection = running.startInspection(location);
        inspection->setCompletedDate(studio.clock.now());
        std::ignore = InspectionDAO().saveInspection(inspection, isFinished);
    }
    ui.tap("savedBtn");
    studio.shoot(ui, u"inspections"_s);
    ui.drag(demo::elmCourt.name, {120, 0});
    studio.shoot(ui, u"swiped"_s);
    ui.tap("deleteButton");
    studio.shoot(ui, u"delete"_s);
});

const AppScene detail(u"ServiceLocationDetailView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    // Changed on the server before signing in, so that the download brings this location without
    // phones. The last picture of the scene needs it.
    running.server.world().sites[demo::birchStreet.id].location->setPhones({});
    running.signInWithLocations(demo::manager);
    running.openLocation(demo::harborPoint);
    studio.shoot(ui);

    ui.tap("advancedInspectionBtn");
    ui.tap(demo::floorCare.name);
    studio.shoot(ui, u"templates"_s);
    ui.back();

    ui.tap("inspectionTemplateTypeBtn");
    studio.shoot(ui, u"types"_s);
    ui.tap("cancelButton");
    // A drag upwards scrolls the page on to the contacts.
    ui.drag("reportsButton", {0, -450});
    studio.shoot(ui, u"contacts"_s);

    leaveDetail(ui, studio.formFactor);
    running.openLocation(demo::birchStreet);
    studio.shoot(ui, u"no-phone"_s);
});

const AppScene split(u"ServiceLocationView"_s, [](RunningApp& running, Studio& studio) {
    // The split view is for tablets, so a phone ends here without a picture.
    if (!app().isTablet())
        return;
    running.signInWithLocations(demo::manager);
    studio.shoot(running.ui);
    if (studio.formFactor == FormFactor::Tablet)
        running.ui.rotate();
    running.openLocation(demo::cedarClinic);
    studio.shoot(running.ui, u"portrait"_s);
    running.ui.tap("locations");
    studio.shoot(running.ui, u"portrait-list"_s);
    running.ui.back();
    // The notice goes up over the active view before the list is opened, so that the picture shows
    // the two together.
    showToast(app().navigator().activeView(),
              Texts::get(u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s));
    running.ui.tap("locations");
    studio.shoot(running.ui, u"portrait-toast"_s);
});

} // namespace
} // namespace vz::test
