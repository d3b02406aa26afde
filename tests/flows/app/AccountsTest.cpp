#include "devserver/data/DemoInbox.h"
#include "features/reports/ReportRoutes.h"
#include "model/people/CurrentUser.h"
#include "platform/Settings.h"
#include "support/ScriptedExtension.h"
#include "support/app/AppFixture.h"
#include "ui/kit/dialogs/LoadingDialog.h"

namespace vz::test {
namespace {

using namespace std::chrono_literals;

/// What an account may do, each reached from its home view through the screens.
enum class Task { Inspect, ReadReports, AnswerWorkOrders, StartWorkOrders };

struct Account {
    const demo::User* user;
    const char* homeOnPhone;
    const char* homeOnTablet;
    std::vector<Task> tasks;
};

const Account accounts[] = {
    {&demo::manager,
     routes::dashboard.screen,
     routes::dashboard.screen,
     {Task::Inspect, Task::ReadReports, Task::AnswerWorkOrders, Task::StartWorkOrders}},
    {&demo::field,
     routes::serviceLocationList.screen,
     routes::serviceLocations.screen,
     {Task::Inspect, Task::ReadReports}},
    {&demo::dispatch, routes::inbox.screen, routes::workOrders.screen, {Task::AnswerWorkOrders, Task::StartWorkOrders}},
    {&demo::client, routes::inbox.screen, routes::workOrders.screen, {Task::AnswerWorkOrders, Task::StartWorkOrders}},
    {&demo::requester, routes::workOrderNew.screen, routes::workOrderNew.screen, {Task::StartWorkOrders}},
};

/// The whole application on a phone and on a tablet, driven as each demo account would use it.
class Accounts : public AppFixture, public testing::WithParamInterface<FormFactor> {
protected:
    Accounts() : AppFixture(GetParam()) {}

    static bool isTablet() { return GetParam() == FormFactor::Tablet; }
    static bool shows(const char* screen) { return app().isShowing(Route<>{screen}); }
    static bool isBusy() { return LoadingDialog::of(&app().navigator()).isOpen(); }
    void waitUntilIdle()
    {
        ui.waitUntil([] { return !isBusy(); });
        waitForWrites();
    }

    void perform(Task task)
    {
        switch (task) {
        case Task::Inspect:
            return inspect();
        case Task::ReadReports:
            return readReports();
        case Task::AnswerWorkOrders:
            return answerWorkOrder();
        case Task::StartWorkOrders:
            return startWorkOrder();
        }
    }

    void openLocations()
    {
        if (app().isShowing(routes::dashboard))
            ui.tap("inspectionButton");
        waitForDownload();
    }

    /// Through the start filter to the services, and from a service to the report on it.
    void inspect()
    {
        openLocations();
        startInspectionAt(demo::birchStreet);
        ASSERT_TRUE(app().isShowing(routes::startInspectionFilter));
        ui.tap("nextButton");
        ASSERT_TRUE(app().isShowing(routes::inspection));
        ui.tap("graphButton");
        ui.waitFor("recentDetail");
        waitUntilIdle();
    }

    void readReports()
    {
        openLocations();
        openLocation(demo::harborPoint);
        ui.tap("reportsButton");
        waitForScreen(routes::reports);
        const bool isManager = appData().currentUser()->personID() == demo::manager.personID;
        EXPECT_EQ(ui.shows("averageScoresButton"), isManager);
        EXPECT_EQ(ui.shows("timeTrackingButton"), isManager);
        ui.tap("topTenButton");
        waitForScreen(routes::topTen);
    }

    void openInbox()
    {
        if (app().isShowing(routes::dashboard))
            ui.tap("workOrderButton");
        ui.waitFor(demo::coffeeSpill.name);
        waitUntilIdle();
    }

    /// Replies to a work order, and finds it refreshed in the inbox afterwards.
    void answerWorkOrder()
    {
        openInbox();
        ui.tap(ui.find(demo::coffeeSpill.name, &ui.find("messageList")));
        ui.waitUntil([this] { return ui.textOf("subjectHeading") == demo::coffeeSpill.name; });
        waitUntilIdle();
        ui.tap("replyBtn");
        waitForScreen(routes::workOrderReply);
        waitUntilIdle();
        ui.type("messageInput", u"On our way"_s);
        const qsizetype listsAsked = inboxRequests();
        const qsizetype repliesSent = server.requests(u"saveReply"_s).size();
        ui.tap("sendButton");
        ui.waitUntil([] { return !app().isShowing(routes::workOrderReply); });
        waitUntilIdle();
        EXPECT_EQ(server.requests(u"saveReply"_s).size(), repliesSent + 1);

        if (!isTablet())
            ui.back();
        ui.advance(1s);
        ui.waitUntil([&] { return inboxRequests() > listsAsked; });
        waitUntilIdle();
    }

    qsizetype inboxRequests()
    {
        return server.requests(u"getSPInboxMessagesJustIDsForStandalone"_s).size()
               + server.requests(u"getClientMessagesJustIDsForStandalone"_s).size();
    }

    void startWorkOrder()
    {
        if (!app().isShowing(routes::workOrderNew)) {
            if (!app().isShowing(routes::dashboard))
                openInbox();
            ui.tap("newWorkOrderButton");
        }
        waitForScreen(routes::workOrderNew);
        ui.waitFor("serviceLocations");
        waitUntilIdle();
    }
};

INSTANTIATE_TEST_SUITE_P(On, Accounts, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST_P(Accounts, EachReachesFromItsHomeViewAllThatItsRolesAllow)
{
    for (const Account& account : accounts) {
        SCOPED_TRACE(account.user->userName.toStdString());
        const char* home = isTablet() ? account.homeOnTablet : account.homeOnPhone;
        signIn(*account.user);
        ASSERT_TRUE(shows(home));
        for (const Task task : account.tasks) {
            SCOPED_TRACE(int(task));
            perform(task);
            app().gotoHomeView(true);
            ui.settle();
            ASSERT_TRUE(shows(home));
        }
        ui.tap("logoutButton");
        ui.tap("okButton");
        ASSERT_TRUE(app().isShowing(routes::logIn));
    }
}

TEST_P(Accounts, ANotificationOpensItsWorkOrderOverTheHomeViewAndBackLeadsToTheInbox)
{
    for (const demo::User* user : {&demo::manager, &demo::dispatch, &demo::client}) {
        SCOPED_TRACE(user->userName.toStdString());
        signIn(*user);
        ui.waitUntil([&] { return !server.world().push.tokensOf(user->personID).isEmpty(); });
        waitUntilIdle();
        ASSERT_EQ(server.world().push.sendWorkOrder(user->personID, demo::ceilingLeak.id, demo::ceilingLeak.name), 1);
        ui.waitUntil(
            [this] { return ui.shows("subjectHeading") && ui.textOf("subjectHeading") == demo::ceilingLeak.name; });
        waitUntilIdle();

        if (!isTablet())
            ui.tap("backButton");
        EXPECT_TRUE(isTablet() ? app().isShowing(routes::workOrders) : app().isShowing(routes::inbox));
        EXPECT_FALSE(app().notifiedWorkOrders().isLoadingMessage());
        app().gotoHomeView(true);
        ui.tap("logoutButton");
        ui.tap("okButton");
    }
}

TEST_P(Accounts, AFileChosenInTheCloudOnAnAppleDeviceComesBackToTheReplyThatAskedForIt)
{
    Settings settings = Settings::current();
    settings.chooserKey = u"key"_s;
    Settings::setCurrent(settings);
    restart([&] { device.deviceFacts.system = DeviceFacts::System::IOS; });
    ScriptedExtension chooser(device, u"com.didovaz.DropboxChooser"_s);
    signIn(demo::dispatch);
    openInbox();
    ui.tap(ui.find(demo::coffeeSpill.name, &ui.find("messageList")));
    ui.waitFor("replyBtn");
    waitUntilIdle();
    ui.tap("replyBtn");
    waitUntilIdle();

    ui.tap("attachButton");
    ui.tap(text("air.prompt.SelectFromDropbox"));
    emit device.invoked(uR"(db-key://1/chooser?files=[{"name":"plan.pdf","link":"https://files.example/plan.pdf"}])"_s);
    ui.settle();
    ASSERT_EQ(ui.findAll("attachmentRow").size(), 1);
    EXPECT_EQ(ui.texts(ui.findAll("attachmentRow").first()).value(0), u"plan"_s);
}

} // namespace
} // namespace vz::test
