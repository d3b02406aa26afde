/*
 * Exercises the location list and the location page side by side on a tablet, and the switch to a
 * single pane when it is turned upright. The tests tap and rotate through `ui`, then compare the
 * highlighted row with the location that the page names and with the one held in `appData()`. The
 * demo server's world is edited in place where a download is to bring a change.
 */
#include "LocationsFixture.h"

namespace vz::test {
namespace {

class LocationsOnTablet : public LocationsFixture {
protected:
    LocationsOnTablet() : LocationsFixture(FormFactor::Tablet) {}

    QString highlightedRow()
    {
        // Gives the text of the first highlighted row, or an empty string when no row is
        // highlighted.
        for (QQuickItem* row : ui.findAll("locationRow")) {
            if (row->property("highlighted").toBool())
                return row->property("text").toString();
        }
        return {};
    }
};

TEST_F(LocationsOnTablet, AFavoriteMovesUpInTheListWithoutTheServer)
{
    signInWithLocations();
    EXPECT_TRUE(ui.shows("noLocation"));
    // Offline from here, so the list can only have been rearranged from what the device holds.
    goOffline();
    openLocation(demo::harborPoint);
    ui.tap("favoritesGroup");
    waitForWrites();
    // The section header counts as a row of text, so the favorite itself is the second entry.
    EXPECT_EQ(firstRows(2), QStringList({"Favorites", demo::harborPoint.name}));
    EXPECT_EQ(highlightedRow(), demo::harborPoint.name);
    ui.tap("favoritesGroup");
    waitForWrites();
    // It was the only favorite, so its section goes together with its header.
    EXPECT_FALSE(ui.shows("sectionHeader"));
}

TEST_F(LocationsOnTablet, TheListMarksTheLocationThatThePageShows)
{
    signInWithLocations(demo::manager);
    for (const auto* location : {&demo::birchStreet, &demo::harborPoint}) {
        ui.tap(location->name);
        EXPECT_EQ(ui.textOf("locationName"), location->name);
        EXPECT_EQ(highlightedRow(), location->name);
    }
}

TEST_F(LocationsOnTablet, ADownloadRenewsOrWithdrawsTheLocationShown)
{
    signInWithLocations();
    openLocation(demo::birchStreet);
    auto& sites = server.world().sites;
    // Changed on the server only; the page shows the new name once the download has replaced the
    // stored location.
    sites[demo::birchStreet.id].location->setName(u"Birch Corner"_s);
    pullToRefresh();
    waitForDownload();
    EXPECT_EQ(ui.textOf("locationName"), "Birch Corner");

    sites.remove(demo::birchStreet.id);
    pullToRefresh();
    waitForDownload();
    // Withdrawing the location shown must also clear the current one, or the page would still
    // offer to inspect a location that no longer exists.
    EXPECT_FALSE(appData().currentServiceLocation());
    EXPECT_FALSE(ui.shows("inspectionBtn"));
}

TEST_F(LocationsOnTablet, FurtherScreensCoverBothPanesAndLeadBackToTheLocation)
{
    signInWithLocations(demo::manager);
    storeInspection(demo::elmCourt);
    openLocation(demo::birchStreet);
    // Used after each way off the page: the screen must be open with no pop-up left over it, and
    // one step back must lead to the same location. The generic parameter lets it take routes of
    // different types.
    const auto expectAndLeave = [&](auto route) {
        EXPECT_TRUE(app().isShowing(route)) << route.screen;
        EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
        app().navigator().pop();
        ui.settle();
        // An inspection of another location was opened in the last case, so the current location
        // must not have followed it.
        EXPECT_EQ(appData().currentServiceLocation()->id(), demo::birchStreet.id);
    };
    ui.tap("reportsButton");
    expectAndLeave(routes::reports);
    ui.tap("advancedInspectionBtn");
    ui.tap("panelInspectionBtn");
    expectAndLeave(routes::startInspectionFilter);
    ui.tap("savedBtn");
    ui.tap(demo::elmCourt.name);
    expectAndLeave(routes::inspection);

    // With two panes side by side there must still be a single way back, and it leaves the
    // locations altogether.
    EXPECT_EQ(ui.findAll("backButton").size(), 1);
    ui.tap("backButton");
    EXPECT_TRUE(app().isShowing(routes::dashboard));
    EXPECT_FALSE(appData().currentServiceLocation());
}

TEST_F(LocationsOnTablet, UprightTheListSlidesInUntilALocationIsPicked)
{
    // Turned before signing in, so the list is first laid out for the upright screen.
    ui.rotate();
    signInWithLocations(demo::manager);
    ui.tap(demo::birchStreet.name);
    EXPECT_FALSE(ui.shows("locationList"));
    EXPECT_EQ(ui.textOf("locationName"), demo::birchStreet.name);

    // The list is called in again and must still mark the location that the page shows. Back and
    // then the back button lead to the dashboard.
    ui.tap("locations");
    EXPECT_EQ(highlightedRow(), demo::birchStreet.name);
    ui.back();
    ui.tap("backButton");
    EXPECT_TRUE(app().isShowing(routes::dashboard));

    open(routes::serviceLocations({.viewSavedInspections = true}));
    EXPECT_TRUE(ui.shows("savedListContainer"));
}

TEST_F(LocationsOnTablet, TheBackButtonMovesBetweenTheListAndThePageAsTheTabletTurns)
{
    const auto backButtonIsOn = [&](auto route) {
        const QList<QQuickItem*> buttons = ui.findAll("backButton");
        // The count is tested first, so `first()` is not reached with an empty list. A button in
        // each pane would fail just as none would.
        return buttons.size() == 1 && View::of(buttons.first())->is(route);
    };
    signInWithLocations(demo::manager);
    ui.tap(demo::birchStreet.name);
    EXPECT_TRUE(backButtonIsOn(routes::serviceLocationList));
    // Upright, the page carries the button; turning back must return it to the list without a
    // second one remaining.
    ui.rotate();
    EXPECT_TRUE(backButtonIsOn(routes::serviceLocationDetail));
    ui.rotate();
    EXPECT_TRUE(backButtonIsOn(routes::serviceLocationList));
}

} // namespace
} // namespace vz::test
