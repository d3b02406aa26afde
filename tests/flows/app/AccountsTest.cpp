#include "devserver/Paths.h"
#include "devserver/data/DemoInbox.h"
#include "features/reports/ReportRoutes.h"
#include "features/upload/UploadRun.h"
#include "features/workorders/compose/WorkOrderNewView.h"
#include "features/workorders/details/MessageDetailsView.h"
#include "model/people/CurrentUser.h"
#include "platform/Settings.h"
#include "support/ScriptedExtension.h"
#include "support/app/AppFixture.h"
#include "support/ui/Pickers.h"
#include "ui/kit/dialogs/LoadingDialog.h"

namespace vz::test {
namespace {

using namespace std::chrono_literals;

/// What an account may do, each reached from its home view through the screens.
enum class Task { Inspect, ReadReports, AnswerWorkOrders, SendWorkOrders };

/// What an account's roles deny it, each tried from its home view.
enum class Refusal {
    WorkOrders, ///< Without a work-order role: no entry to the inbox or a new work order, no notification.
    Inbox,      ///< With only the message module: back and home lead to no inbox, no notification.
    Locations,  ///< Without the inspection edit role: no entry to the locations, inspections or reports.
};

struct Account {
    const demo::User* user;
    const char* homeOnPhone;
    const char* homeOnTablet;
    std::vector<Task> tasks;
    std::vector<Refusal> refusals;
};

// A client's page of a work order offers neither the internal note nor the editing of status, priority or due date:
// Reply.OfAClientHasNoNoteAndNoInternalFile and GeneralTab.LetsAClientReadButChangeNothing show it.
const Account accounts[] = {
    {&demo::manager,
     routes::dashboard.screen,
     routes::dashboard.screen,
     {Task::Inspect, Task::ReadReports, Task::AnswerWorkOrders, Task::SendWorkOrders},
     {}},
    {&demo::field,
     routes::serviceLocationList.screen,
     routes::serviceLocations.screen,
     {Task::Inspect, Task::ReadReports},
     {Refusal::WorkOrders}},
    {&demo::dispatch,
     routes::inbox.screen,
     routes::workOrders.screen,
     {Task::AnswerWorkOrders, Task::SendWorkOrders},
     {Refusal::Locations}},
    {&demo::client,
     routes::inbox.screen,
     routes::workOrders.screen,
     {Task::AnswerWorkOrders, Task::SendWorkOrders},
     {Refusal::Locations}},
    {&demo::requester,
     routes::workOrderNew.screen,
     routes::workOrderNew.screen,
     {Task::SendWorkOrders},
     {Refusal::Inbox, Refusal::Locations}},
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

    /// Until the work-order page has every answer that it asked for: its busy dialog may close before the work order
    /// itself arrives.
    void waitForWorkOrderPage()
    {
        ui.waitUntil([] {
            const auto pages = app().navigator().findChildren<MessageDetailsView*>();
            return !pages.isEmpty() && !pages.last()->isLoading();
        });
        waitUntilIdle();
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
        case Task::SendWorkOrders:
            return sendWorkOrder();
        }
    }

    void tryIn(Refusal refusal, const char* home)
    {
        switch (refusal) {
        case Refusal::WorkOrders:
            return tryWorkOrders();
        case Refusal::Inbox:
            return tryInbox(home);
        case Refusal::Locations:
            return tryLocations(home);
        }
    }

    void openLocations()
    {
        if (app().isShowing(routes::dashboard))
            ui.tap("inspectionButton");
        waitForDownload();
    }

    /// Through the start filter to the services, and from a service to the report on it; the manager goes on to
    /// complete and upload the inspection.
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
        if (appData().currentUser()->personID() == demo::manager.personID)
            completeAndUpload();
    }

    void completeAndUpload()
    {
        ui.back();
        ASSERT_TRUE(app().isShowing(routes::inspection));
        const auto uploadedBefore = server.world().inspections.size();
        ui.tap("signoffTab");
        ui.tap("saveAndCompleteButton");
        const std::pair<const char*, const char*> answers[]{{"unratedSSAPanel", "defaultRatingButton"},
                                                            {"unratedServicesPanel", "notApplicableButton"}};
        for (const auto& [question, answer] : answers) {
            if (ui.shows(question))
                ui.tap(answer);
        }
        ui.waitUntil([] { return !UploadRun::current(); });
        waitForWrites();
        EXPECT_EQ(server.world().inspections.size(), uploadedBefore + 1);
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

    /// Writes a new work order and sends it; the server files it.
    void sendWorkOrder()
    {
        if (!app().isShowing(routes::workOrderNew)) {
            if (!app().isShowing(routes::dashboard))
                openInbox();
            ui.tap("newWorkOrderButton");
        }
        waitForScreen(routes::workOrderNew);
        ui.waitFor("serviceLocations"); // Once the server has named the locations that the form offers.
        const QPointer form = &static_cast<WorkOrderNewView&>(*app().navigator().activeView());
        const auto readyToSend = [&form] { return !form || form->canSend(); };
        choose(ui, "serviceLocations", demo::harborPoint.name);
        ui.waitUntil(readyToSend);
        ui.type("subjectInput", u"Door sticks"_s);
        ui.type("messageInput", u"Since Monday"_s);
        ui.tap("Yes");
        ui.tap(demo::cleaning.name);
        ui.waitUntil(readyToSend);
        const auto filedBefore = server.world().workOrders.size();
        ui.tap("sendButton");
        ui.advance(1s);
        ui.waitUntil([&form] { return !form || !form->isSending(); });
        waitUntilIdle();
        EXPECT_EQ(server.world().workOrders.size(), filedBefore + 1);
        EXPECT_EQ(server.requests(u"createNewWorkOrder"_s).last().arguments.at(0)[u"subject"].to<QString>(),
                  u"Door sticks"_s);
    }

    /// No device of the account's person is registered, so that nothing can be announced to it.
    void expectNoNotifications()
    {
        waitUntilIdle();
        const QString& personID = appData().currentUser()->personID();
        EXPECT_TRUE(server.requests(dev::paths::pushRegister).isEmpty());
        EXPECT_TRUE(server.world().push.tokensOf(personID).isEmpty());
        EXPECT_EQ(server.world().push.sendWorkOrder(personID, demo::ceilingLeak.id, demo::ceilingLeak.name), 0);
    }

    /// Nothing lies below a home view of work orders. The phone's inbox offers no back button (the back key would
    /// leave the application); the others take back for a wish to log out, and declining stays there.
    void expectBackLeadsNowhere(const char* home)
    {
        if (shows(routes::inbox.screen)) {
            EXPECT_FALSE(ui.shows("backButton"));
            return;
        }
        ui.back();
        const QString askToLogOut = text("air.prompt.AreYouSureYouWantToLogOut");
        EXPECT_TRUE(ui.shows(askToLogOut)
                    || ui.shows(askToLogOut + u'\n' + text("air.prompt.YouWillNoLongerReceiveNotifications")));
        ui.tap("cancelButton");
        EXPECT_TRUE(shows(home));
    }

    /// Neither the home view nor a location leads to work orders. A link still opens its work order, as it does for
    /// anybody without a work-order role, but only to be read.
    void tryWorkOrders()
    {
        EXPECT_FALSE(ui.shows("workOrderButton") || ui.shows("newWorkOrderButton"));
        openLocations();
        openLocation(demo::harborPoint);
        EXPECT_FALSE(ui.shows("workOrderButton") || ui.shows("newWorkOrderButton"));
        expectNoNotifications();

        emit device.invoked(u"derurederar://"_s + demo::ceilingLeak.id);
        ui.waitUntil([] { return !app().notifiedWorkOrders().isLoadingMessage(); });
        waitForWorkOrderPage();
        EXPECT_TRUE(isTablet() ? app().isShowing(routes::workOrders) : app().isShowing(routes::messageDetails));
        EXPECT_EQ(ui.textOf("subjectHeading"), demo::ceilingLeak.name);
        EXPECT_FALSE(ui.shows("replyBtn") || ui.shows("forwardBtn") || ui.shows("noteBtn"));
    }

    /// The form to send a request is all there is: back offers to log out, home comes back to the form.
    void tryInbox(const char* home)
    {
        expectBackLeadsNowhere(home);
        app().gotoHomeView(true);
        ui.settle();
        EXPECT_TRUE(shows(home));
        EXPECT_FALSE(ui.shows("messageList"));
        expectNoNotifications();
    }

    /// No entry to the locations, and no dashboard below the home view; a jump to a location, even one on the
    /// device, stays on the home view.
    void tryLocations(const char* home)
    {
        EXPECT_FALSE(ui.shows("inspectionButton") || ui.shows("reportsButton"));
        expectBackLeadsNowhere(home);
        storeLocations();
        app().goToServiceLocationDetailView(demo::harborPoint.id, true);
        ui.settle();
        EXPECT_TRUE(shows(home));
    }
};

INSTANTIATE_TEST_SUITE_P(On, Accounts, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& info) { return info.param == FormFactor::Phone ? "phone" : "tablet"; });

TEST_P(Accounts, EachReachesFromItsHomeViewAllThatItsRolesAllowAndNothingElse)
{
    for (const Account& account : accounts) {
        SCOPED_TRACE(account.user->userName.toStdString());
        const char* home = isTablet() ? account.homeOnTablet : account.homeOnPhone;
        server.forgetRequests();
        signIn(*account.user);
        ASSERT_TRUE(shows(home));
        for (const Task task : account.tasks) {
            SCOPED_TRACE(int(task));
            perform(task);
            app().gotoHomeView(true);
            ui.settle();
            ASSERT_TRUE(shows(home));
        }
        for (const Refusal refusal : account.refusals) {
            SCOPED_TRACE("refused " + std::to_string(int(refusal)));
            tryIn(refusal, home);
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
