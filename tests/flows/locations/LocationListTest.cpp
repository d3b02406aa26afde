/*
 * Checks when the location list downloads from the server, what it shows while that runs or fails,
 * and how searching and the index bar move through it. A fetch makes two calls, first for the list
 * and then for the download of the locations, and the test server can hold, drop, fail or replace
 * either. Tests arrange such a mishap before the action that triggers the fetch, then compare
 * requests, stored locations and visible rows. The clock is set by the tests, so the limit of a
 * week can be met to the millisecond.
 */
#include "features/locations/list/LocationList.h"
#include "LocationsFixture.h"
#include "model/Constants.h"
#include "store/sql/DZDBConnection.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/kit/dialogs/LoadingDialog.h"

namespace vz::test {
namespace {

using dev::Mishap;
using namespace std::chrono_literals;

class LocationListFlow : public LocationsFixture {
protected:
    // Reports whether coming back to the list asked the server for it. Old requests are forgotten
    // first, and the download is waited for, so a call also changes the state: after a successful
    // fetch the next call returns false.
    bool fetchesOnReturn()
    {
        server.forgetRequests();
        openLocation(demo::elmCourt);
        ui.back();
        waitForDownload();
        return !server.requests(listCall).isEmpty();
    }

    bool showsFailure() { return ui.shows(text("flex.prompt.CouldntConnectToServerCheckInternetConnection")); }
};

TEST_F(LocationListFlow, DownloadsAtTheFirstSignInAndWorksWithoutTheServerFromThenOn)
{
    signInWithLocations();
    EXPECT_EQ(storedCount(), demo::fieldLocationCount);
    EXPECT_EQ(firstRows(2), QStringList({"200 Market Street", "Alder Grove Elementary"}));
    EXPECT_TRUE(ui.shows("logoutButton"));
    EXPECT_FALSE(ui.shows("backButton"));
    openLocation(demo::harborPoint);
    ui.tap("favoritesGroup");
    waitForWrites();

    goOffline();
    restart();
    // Headings count as rows. The favorite stands in a group of its own ahead of the full list,
    // and both come from the store, as the server is offline.
    EXPECT_EQ(firstRows(4),
              QStringList({"Favorites", demo::harborPoint.name, "All service locations", "200 Market Street"}));
    ui.tap(demo::harborPoint.name);
    EXPECT_TRUE(ui.shows(demo::meridian.name));
    EXPECT_TRUE(ui.shows(text("air.prompt.RemoveFromFavorites")));
}

TEST_F(LocationListFlow, APullDownloadsOnceBehindAMaskAndKeepsTheFavorites)
{
    signInWithLocations();
    ServiceLocationDAO().saveSLFavorited(demo::field.personID, demo::elmCourt.id, true);
    waitForWrites();
    server.forgetRequests();
    // Holding the answer keeps the download running for as long as the test needs to look at the
    // mask.
    server.arrange(downloadCall, {.kind = Mishap::Hold});
    pullToRefresh();
    ASSERT_TRUE(server.waitForHeld());
    ui.settle();
    EXPECT_TRUE(device.isKeptRunning);
    // The driver refuses the tap because the mask covers the row.
    EXPECT_THROW(ui.tap(demo::elmCourt.name), DriverError);
    EXPECT_TRUE(ui.shows(text("air.prompt.Refreshing")));

    const auto ids = server.requests(downloadCall).first().arguments[1].to<List<int>>();
    // The request asks for one id more than the number of locations that end up stored.
    EXPECT_EQ(ids.size(), demo::fieldLocationCount + 1);
    EXPECT_EQ(ids.toQList().first(3), QList({109, 140, 101}));
    server.release();
    waitForDownload();
    EXPECT_EQ(server.requests(listCall).size(), 1);
    EXPECT_EQ(firstRows(2), QStringList({"Favorites", demo::elmCourt.name}));
}

TEST_F(LocationListFlow, DownloadsAgainAfterMoreThanAWeekOrAMigration)
{
    signInWithLocations();
    // 604,800,000 ms is 7 x 24 x 3,600 x 1,000, exactly one week. That is not yet too old, but one
    // millisecond more is.
    clock.setNow(clock.now().addMSecs(604'800'000));
    EXPECT_FALSE(fetchesOnReturn());
    ui.advance(1ms);
    EXPECT_TRUE(fetchesOnReturn());
    EXPECT_FALSE(fetchesOnReturn());

    BaseDAO().savePersistentData(Constants::NEEDS_SL_UPDATE, u"true"_s); // As a migration asks.
    waitForWrites();
    // The first return meets the dropped download, so the request for an update stays and the
    // second return fetches again. That one succeeds, and the third has nothing left to do.
    server.arrange(downloadCall, {.kind = Mishap::Drop});
    EXPECT_TRUE(fetchesOnReturn());
    EXPECT_TRUE(fetchesOnReturn());
    EXPECT_FALSE(fetchesOnReturn());
}

TEST_F(LocationListFlow, TheDownloadThatAMigrationAsksForIsStillAskedForAfterAStartWithoutTheServer)
{
    signInWithLocations();
    goOffline();
    // As an earlier version left the store: its locations lack what only a full download brings.
    restart([&] {
        // Dropping the column and setting user_version back to 0 makes the store look as if the
        // migration had yet to run.
        DZDBConnection earlier({QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)},
                               DZDBConnection::Mode::KeepJournal);
        for (const QString& sql :
             {u"ALTER TABLE servicelocationdownloadeduser DROP favorite"_s, u"PRAGMA user_version = 0"_s})
            ASSERT_FALSE(earlier.execute(QueuedStatement(sql)).failed()) << qPrintable(sql);
    });
    waitForDownload();
    // Another start without the server must neither lose the pending download nor the locations
    // already stored.
    restart();
    waitForDownload();
    EXPECT_EQ(storedCount(), demo::fieldLocationCount);

    goOnline();
    EXPECT_TRUE(fetchesOnReturn());
    EXPECT_FALSE(fetchesOnReturn());
    restart();
    // After one successful download the need is gone for good, also across a restart.
    EXPECT_FALSE(fetchesOnReturn());
}

TEST_F(LocationListFlow, AFailedFetchSaysSoAndShowsWhatIsStored)
{
    signInWithLocations();
    // Two calls with two kinds of mishap make four rounds. In each of them the stored locations
    // must stay complete and visible.
    for (const QString& operation : {listCall, downloadCall}) {
        for (const auto kind : {Mishap::Fault, Mishap::Substitute}) {
            server.arrange(operation, {.kind = kind});
            pullToRefresh();
            waitForDownload();
            EXPECT_TRUE(showsFailure()) << qPrintable(operation) << kind;
            EXPECT_EQ(storedCount(), demo::fieldLocationCount);
            EXPECT_EQ(firstRows(1), QStringList("200 Market Street"));
            ui.advance(5s);
        }
    }
}

TEST_F(LocationListFlow, AServerWithoutLocationsLeavesAnEmptyListThatCanBePulled)
{
    // An empty list is a valid answer and no failure, unlike the replaced answers in the previous
    // test. With no ids to ask for, the second call is not made. The mishap is used up here, so
    // the later pull gets the real list.
    server.arrange(listCall, {.kind = Mishap::Substitute, .result = List<Value>()});
    signInWithLocations();
    EXPECT_TRUE(ui.shows("noLocations"));
    EXPECT_FALSE(showsFailure());
    EXPECT_TRUE(server.requests(downloadCall).isEmpty());
    pullToRefresh();
    waitForDownload();
    EXPECT_EQ(storedCount(), demo::fieldLocationCount);
}

TEST_F(LocationListFlow, GoingBackOrLoggingOutAbandonsTheFetch)
{
    // Two holds are needed, one for the fetch ended by the back button and one for the fetch ended
    // by the logout.
    server.arrange(downloadCall, {.kind = Mishap::Hold, .times = 2});
    signIn(demo::manager);
    open(routes::serviceLocationList());
    ASSERT_TRUE(server.waitForHeld());
    ui.tap("backButton");
    EXPECT_FALSE(device.isKeptRunning);

    open(routes::serviceLocationList());
    ASSERT_TRUE(server.waitForHeld(2));
    app().confirmLogout();
    EXPECT_FALSE(device.isKeptRunning);
    // The late answers arrive after both fetches were given up. Nothing of them may be stored for
    // the manager, which the count of 0 confirms after the next sign-in.
    server.release();
    ui.settle();
    signInWithLocations();
    EXPECT_EQ(storedCount(demo::manager), 0);
    EXPECT_EQ(storedCount(), demo::fieldLocationCount);
}

TEST_F(LocationListFlow, TheBackKeyFirstOnlyClosesTheBusyDialog)
{
    signInWithLocations();
    // The wait lasts until the end of the test, so it is the back key that closes the dialog and
    // not the end of the work.
    const BusyWait wait(app().navigator().activeView());
    ui.advance(1s);
    ui.back();
    EXPECT_FALSE(LoadingDialog::of(&app().navigator()).isOpen());
    EXPECT_TRUE(ui.stage().isVisible());
    EXPECT_TRUE(ui.shows("locationList"));

    // With the dialog gone, the same key now leaves the app from the list.
    ui.back();
    EXPECT_FALSE(ui.stage().isVisible());
}

TEST_F(LocationListFlow, ASearchLastsUntilItIsCancelledOrALocationIsPicked)
{
    signInWithLocations();
    ui.tap("searchButton");
    ui.type("searchBar", u"HARBOR"_s);
    // Asking for up to nine rows and getting two shows that nothing else matches and that no
    // heading is left. Upper case in the search makes no difference.
    EXPECT_EQ(firstRows(9), QStringList({demo::harborPoint.name, "Solace Harbor Hotel"}));
    EXPECT_FALSE(ui.shows("quickScroll"));
    ui.type("searchBar", u"nowhere"_s);
    EXPECT_TRUE(ui.shows("noLocations"));
    ui.tap("cancelSearchButton");
    EXPECT_EQ(firstRows(1), QStringList("200 Market Street"));

    // Picking a location ends the search as well, so the full list is back on return and no
    // location remains current.
    openLocation(demo::quarryRoad);
    ui.back();
    EXPECT_FALSE(ui.shows("searchBar"));
    EXPECT_EQ(firstRows(1), QStringList("200 Market Street"));
    EXPECT_FALSE(appData().currentServiceLocation());
}

TEST_F(LocationListFlow, ARowThatASearchRemovesUnderTheFingerOpensNothing)
{
    signInWithLocations();
    ui.tap("searchButton");
    // The finger stays down while the typed search takes the row away. The release then has no row
    // to act on and must not open whatever lies there instead.
    ui.press(ui.centreOf("Alder Grove Elementary"));
    for (const QChar character : u"-1.5"_s) { // Typed with the other hand.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QCoreApplication::sendEvent(&ui.stage(), &key);
    }
    ui.release();
    EXPECT_TRUE(app().isShowing(routes::serviceLocationList));
    EXPECT_FALSE(appData().currentServiceLocation());
}

TEST_F(LocationListFlow, TheListFollowsAFingerOnTheIndexBar)
{
    signInWithLocations();
    // The middle of a label of the index bar, which spreads them evenly over its height.
    const auto label = [&](const char* letter) {
        const QQuickItem& bar = ui.find("quickScroll");
        const QStringList labels = LocationList::barLabels();
        const qreal step = bar.property("labelHeight").toReal();
        // The height left over by the labels is split evenly above and below them. With a step of
        // 10 and a top of 5, the label at index 4 has its middle at 5 + 4.5 x 10 = 50.
        const qreal top = (bar.height() - step * qreal(labels.size())) / 2;
        return bar.mapToScene({bar.width() / 2, top + (qreal(labels.indexOf(letter)) + 0.5) * step});
    };
    // A row at the very top of the list has its centre this far below the edge, so a depth near it
    // means the list has scrolled to that row.
    constexpr int halfARow = 26;
    const auto depthOf = [&](const QString& name) {
        return ui.find("locationList").mapFromScene(ui.centreOf(name)).y();
    };
    ui.press(label("E"));
    EXPECT_NEAR(depthOf(demo::elmCourt.name), halfARow, 1);
    // The finger moves on without being lifted. L brings up a row under K, and the large letter
    // names the row that is shown, not the label touched.
    ui.moveTo(label("L"));
    EXPECT_NEAR(depthOf(u"Kingfisher Inn"_s), halfARow, 1);
    EXPECT_EQ(ui.textOf("letterFadeLabel"), "K");
    ui.release();
}

} // namespace
} // namespace vz::test
