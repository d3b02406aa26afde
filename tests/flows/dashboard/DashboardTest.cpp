/*
 * Signs demo users in against the development server and checks what the dashboard stores, shows
 * and opens. The fixture reads the local store through the DAOs, while the tests steer the server
 * by arranging a mishap for a named call before the step that triggers that call. Stored data and
 * tiles are checked separately, because the inbox order is kept in full while five tiles are
 * shown. The last part runs one table of tiles on a phone and a tablet, where the same tap leads
 * to different screens.
 */
#include "devserver/data/DemoInbox.h"
#include "model/workorders/Message.h"
#include "store/MessageDAO.h"
#include "store/ServiceLocationDAO.h"
#include "support/app/AppFixture.h"

namespace vz::test {
namespace {

using dev::Mishap;

const QString idsCall = u"getSPInboxMessagesJustIDsForStandalone"_s;
const QString pageCall = u"getMessageDOByIDsForStandaloneV2"_s;

class Dashboard : public AppFixture {
protected:
    using AppFixture::AppFixture;

    static QStringList storedIDs(const demo::User& user)
    {
        return MessageDAO().loadPersonMessagesJustIDs(user.personID, MessageListKind::Inbox);
    }

    int tileCount() { return ui.find("workOrderList").property("count").toInt(); }

    /// Stars a location on another screen, and comes back.
    void star(const demo::Named& location)
    {
        // The locations have to be stored before one can be starred. The star is written straight
        // through the DAO, so the write must finish before going back, or the dashboard could read
        // its list too early.
        storeLocations();
        ui.tap("workOrderButton");
        ServiceLocationDAO().saveSLFavorited(demo::manager.personID, location.id, true);
        waitForWrites();
        ui.back();
    }
};

class TabletDashboard : public Dashboard {
protected:
    TabletDashboard() : Dashboard(FormFactor::Tablet) {}
};

TEST_F(Dashboard, StoresTheWholeInboxOrderAndShowsItsFirstFiveAlsoWithoutAConnection)
{
    signIn(demo::manager);
    ui.waitFor(demo::coffeeSpill.name);
    const QStringList ids = storedIDs(demo::manager);
    EXPECT_EQ(ids.size(), demo::staffInboxSize);
    // The order is stored whole, but the records are requested for the first five IDs, joined by
    // commas in one argument.
    EXPECT_EQ(server.requests(pageCall).last().arguments[1], Value(ids.first(5).join(u',')));

    ui.tap("workOrderButton");
    // Opening the list brings ten records into the store. With more than five at hand, the offline
    // restart shows that the dashboard limits its tiles itself.
    ui.waitUntil(
        [] { return MessageDAO().loadPersonMessages(demo::manager.personID, MessageListKind::Inbox).size() == 10; });
    goOffline();
    restart();
    EXPECT_EQ(tileCount(), 5);
    EXPECT_TRUE(ui.shows(demo::coffeeSpill.name));
}

TEST_F(Dashboard, KeepsWhatItHasWhenAnAnswerIsNullAndDropsOneThatComesAfterALogout)
{
    signIn(demo::manager);
    ui.waitFor(demo::coffeeSpill.name);
    // No result is given, so the substituted answer is null. Forgetting the earlier requests makes
    // the wait below see the one sent after the restart.
    server.arrange(pageCall, {.kind = Mishap::Substitute});
    server.forgetRequests();
    restart();
    ASSERT_TRUE(server.waitForRequests(pageCall));

    // Leaving the dashboard and coming back makes it ask for the IDs again. That answer is held
    // until another user has taken over the logout screen.
    server.arrange(idsCall, {.kind = Mishap::Hold});
    open(routes::workOrderNew());
    app().navigator().pop();
    ASSERT_TRUE(server.waitForHeld());
    ui.settle();
    EXPECT_EQ(tileCount(), 5);

    ui.tap("logoutButton");
    ui.tap("okButton");
    // The world is emptied before the release and the next sign-in. The second user then has no
    // work orders, so an ID stored for them could come from nowhere but the late answer, and the
    // first user's stored order must keep its full size.
    server.world().workOrders.clear();
    server.release();
    signIn(demo::field);
    waitForWrites();
    EXPECT_EQ(storedIDs(demo::manager).size(), demo::staffInboxSize);
    EXPECT_TRUE(storedIDs(demo::field).isEmpty());
}

TEST_F(Dashboard, PutsTheListBeneathWhatATileOpens)
{
    signIn(demo::manager);
    ui.waitFor(demo::coffeeSpill.name);
    ui.tap(demo::coffeeSpill.name);
    EXPECT_TRUE(app().isShowing(routes::messageDetails));
    ui.tap("backButton");
    // The tile was tapped on the dashboard, yet back leads to the inbox, because the list is put
    // underneath the details.
    EXPECT_TRUE(app().isShowing(routes::inbox));
    ui.tap("backButton");

    star(demo::harborPoint);
    ui.tap(ui.find(demo::harborPoint.name, &ui.find("inspectionList")));
    EXPECT_TRUE(app().isShowing(routes::serviceLocationDetail));
    // Three levels are the dashboard, the location list and the location's details.
    EXPECT_EQ(app().navigator().depth(), 3);
    EXPECT_EQ(appData().currentServiceLocation()->id(), demo::harborPoint.id);
}

TEST_F(TabletDashboard, TurnsWithTheDeviceAndOpensTheSplitViews)
{
    signIn(demo::manager);
    // Equal y means the cards stand side by side. After the turn, equal x means one stands above
    // the other.
    EXPECT_EQ(ui.centreOf("workOrderCard").y(), ui.centreOf("inspectionCard").y());
    ui.rotate();
    EXPECT_EQ(ui.centreOf("workOrderCard").x(), ui.centreOf("inspectionCard").x());

    ui.waitFor(demo::coffeeSpill.name);
    ui.tap(demo::coffeeSpill.name);
    // A tablet has no separate details screen on top here; the split view receives the ID of the
    // work order to select.
    EXPECT_EQ(app().navigator().activeView()->viewData(routes::workOrders), demo::coffeeSpill.id);
    ui.back();
    ui.tap("savedInspectionsButton");
    EXPECT_TRUE(app().navigator().activeView()->viewData(routes::serviceLocations).viewSavedInspections);
}

class DashboardTiles : public Dashboard, public testing::WithParamInterface<FormFactor> {
protected:
    DashboardTiles() : Dashboard(GetParam()) {}

    static bool shows(const char* screen) { return app().isShowing(Route<>{screen}); }
};

INSTANTIATE_TEST_SUITE_P(On, DashboardTiles, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST_P(DashboardTiles, EachOpensItsScreenAboveTheOneThatBackLeadsTo)
{
    using namespace routes;
    signIn(demo::manager);
    ui.waitFor(demo::coffeeSpill.name);
    star(demo::harborPoint);
    // A null list means the tapped name is looked up on the whole screen. Names of work orders and
    // locations are looked up inside their own list, as they may appear elsewhere too.
    const struct {
        QString tapped;
        const char* list;
        std::array<const char*, 2> onPhone; ///< The screen shown, and the one below it.
        std::array<const char*, 2> onTablet;
    } tiles[] = {
        {u"workOrderButton"_s, nullptr, {inbox.screen, dashboard.screen}, {workOrders.screen, dashboard.screen}},
        {u"newWorkOrderButton"_s,
         nullptr,
         {workOrderNew.screen, inbox.screen},
         {workOrderNew.screen, workOrders.screen}},
        {demo::coffeeSpill.name,
         "workOrderList",
         {messageDetails.screen, inbox.screen},
         {workOrders.screen, dashboard.screen}},
        {u"inspectionButton"_s,
         nullptr,
         {serviceLocationList.screen, dashboard.screen},
         {serviceLocations.screen, dashboard.screen}},
        {demo::harborPoint.name,
         "inspectionList",
         {serviceLocationDetail.screen, serviceLocationList.screen},
         {serviceLocations.screen, dashboard.screen}},
        {u"savedInspectionsButton"_s,
         nullptr,
         {serviceLocationList.screen, dashboard.screen},
         {serviceLocations.screen, dashboard.screen}},
    };
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.tapped.toStdString());
        const auto [shown, below] = GetParam() == FormFactor::Phone ? tile.onPhone : tile.onTablet;
        if (tile.list)
            ui.tap(ui.find(tile.tapped, &ui.find(tile.list)));
        else
            ui.tap(tile.tapped);
        EXPECT_TRUE(shows(shown));
        // One pop uncovers the screen below. For the new work order button on a phone that is the
        // inbox, not the dashboard, so the next line but two goes home before the following tile
        // is tapped.
        app().navigator().pop();
        ui.settle();
        EXPECT_TRUE(shows(below));
        app().gotoHomeView(true);
        ui.settle();
        // The starred location must be back on the dashboard before the next round, since a later
        // row of the table taps it.
        ui.waitFor(demo::harborPoint.name);
    }
}

} // namespace
} // namespace vz::test
