/*
 * Walks the location screens as a user does, from sign-in through the list to a new inspection,
 * and waits for the download and the writes.
 */
#include "support/app/RunningApp.h"

namespace vz::test {

void RunningApp::signInWithLocations(const demo::User& user)
{
    signIn(user);
    if (app().isShowing(routes::dashboard))
        open(app().isTablet() ? routes::serviceLocations() : routes::serviceLocationList());
    waitForDownload();
}

void RunningApp::waitForDownload()
{
    ui.waitUntil([this] { return !m_device.isKeptRunning; });
}

void RunningApp::openLocation(const demo::Named& location)
{
    // The button may be on screen already; otherwise "locations" is tapped first.
    if (!ui.shows("slBtn"))
        ui.tap("locations");
    ui.tap("slBtn");
    ui.tap("searchButton");
    ui.type("searchBar", location.name);
    // The search bar now holds the same text, so the name is looked up within the list.
    ui.tap(ui.find(location.name, &ui.find("locationList")));
}

Ref<Inspection> RunningApp::startInspectionAt(const demo::Named& location)
{
    openLocation(location);
    ui.tap("inspectionBtn");
    waitForWrites();
    return AppData::getInstance().currentInspection();
}

} // namespace vz::test
