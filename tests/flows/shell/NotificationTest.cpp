/*
 * Sends work orders through the development server's push service and checks when and how the
 * application presents them. A sign-in registers the device, the server queues a message for its
 * token, and the application polls for it, then opens the work order, offers it in a dialog or
 * keeps it waiting. Most helpers wait for a state on the server or in the application, so a test
 * can check right after them. Links that open work orders are tested here too.
 */
#include "ShellFixture.h"
#include "devserver/Paths.h"
#include "model/ServerContract.h"
#include "platform/Settings.h"
#include "ui/navigation/AbstractDrawer.h"

namespace vz::test {
namespace {

using dev::Mishap;

// A work order screen that can change its content in place. The message id is kept as view data,
// where shownWorkOrder() reads it.
class TurningPage : public View, public WorkOrderPage {
    Q_OBJECT
public:
    void loadMessage(const QString& messageID) override { setViewData(routes::messageDetails, messageID); }
};

class Notifications : public ShellFixture {
protected:
    Notifications()
    {
        qmlRegisterType<TurningPage>("Vadezod.Test", 1, 0, "TurningPage");
        defineScreens();
    }

    // Kept apart from the constructor because a restarted application needs the screens defined
    // again before it can open them.
    void defineScreens()
    {
        defineScreen(routes::inbox, R"(Drawer { objectName: "drawer" })");
        defineScreen(routes::messageDetails, {}, "import Vadezod.Test; TurningPage");
    }

    // A count of 0 waits for the server to drop the user's last token.
    void waitForDevicesOf(const demo::User& user, int count)
    {
        ui.waitUntil([&] { return server.world().push.tokensOf(user.personID).size() == count; });
    }

    void signInForPush(const demo::User& user)
    {
        signIn(user);
        waitForDevicesOf(user, 1);
    }

    // Exactly one device must be reached, so the device has to be registered first. Returns once
    // the application knows of the message, which does not mean that its work order is open.
    void notify(const QString& messageID, const QString& title = u"Leak in the lobby"_s)
    {
        ASSERT_EQ(server.world().push.sendWorkOrder(demo::dispatch.personID, messageID, title), 1);
        ui.waitUntil([&] { return notified().pushNotificationMessageID() == messageID; });
    }

    static NotifiedWorkOrders& notified() { return app().notifiedWorkOrders(); }

    // Null while another screen is active, so a comparison with a message id fails then.
    static QString shownWorkOrder()
    {
        const View* view = app().navigator().activeView();
        return view->is(routes::messageDetails) ? view->viewData(routes::messageDetails) : QString();
    }
};

TEST_F(Notifications, OpenTheirWorkOrdersOneAtATime)
{
    signInForPush(demo::dispatch);
    ui.waitUntil([&] { return server.world().pushConfigurations.contains(demo::dispatch.personID); });
    notify(u"7"_s);
    const View* page = app().navigator().activeView();
    notify(u"8"_s);
    // 8 has arrived but waits: 7 stays on the page, and the depth of 2 shows that no second page
    // was put on top.
    EXPECT_EQ(shownWorkOrder(), u"7"_s);
    EXPECT_EQ(app().navigator().depth(), 2);

    notified().finish();
    notify(u"9"_s);
    EXPECT_EQ(shownWorkOrder(), u"9"_s);
    // The same view object as before, so 9 was loaded into the open page instead of a new one.
    EXPECT_EQ(app().navigator().activeView(), page);
}

TEST_F(Notifications, AreOfferedInADialogOnAMobileDevice)
{
    device.deviceFacts.system = DeviceFacts::System::Android;
    signInForPush(demo::dispatch);
    notify(u"7"_s);
    ui.tap("cancelButton");
    EXPECT_TRUE(app().isShowing(routes::inbox));

    notify(u"8"_s);
    // Arrives while the dialog for 8 is still unanswered and takes its place, so OK opens 9.
    notify(u"9"_s, u"Broken window"_s);
    EXPECT_TRUE(ui.shows("Broken window"));
    ui.tap("okButton");
    EXPECT_EQ(shownWorkOrder(), u"9"_s);
    EXPECT_FALSE(ui.shows("toast")) << "The dialog has told the title.";
}

TEST_F(Notifications, ShowTheirTitleOnTheDesktopOnceTheirWorkOrderOpens)
{
    signInForPush(demo::dispatch);
    notify(u"7"_s, u"Leak in the lobby"_s);
    EXPECT_EQ(shownWorkOrder(), u"7"_s);
    EXPECT_EQ(ui.textOf("toastLabel"), u"Leak in the lobby"_s);
    EXPECT_FALSE(ui.shows("pushNotificationDialog"));
}

TEST_F(Notifications, ArriveOnceAcrossARestartAnOutageAndALostToken)
{
    signInForPush(demo::dispatch);
    // One poll has to get through to bring message 7, and the next is held. If none was sent yet,
    // skip is 1 and spares the first; if one is already waiting at the server, skip is 0.
    server.arrange(dev::paths::pushPoll,
                   {.kind = Mishap::Hold, .skip = int(server.requests(dev::paths::pushPoll).isEmpty())});
    notify(u"7"_s);
    ASSERT_TRUE(server.waitForHeld());
    // Leaves only polls made after the restart, so that first() below is the new process's own.
    server.forgetRequests();
    restart();
    defineScreens();
    ASSERT_TRUE(server.waitForRequests(dev::paths::pushPoll));
    // The restarted application continues after the message it already had, so 7 is not delivered
    // twice.
    EXPECT_EQ(server.requests(dev::paths::pushPoll).first().form.fields.value(u"after"_s), u"1"_s);

    goOffline();
    // The server loses the token while the device is offline, so the application has to register
    // again by itself.
    server.world().push.devices.clear();
    goOnline();
    ui.waitUntil([&] {
        // Each check moves the test clock on by a second, so that work put off until later comes
        // due.
        clock.advance(1s);
        return !server.world().push.tokensOf(demo::dispatch.personID).isEmpty();
    });
    notify(u"8"_s);
    EXPECT_EQ(shownWorkOrder(), u"8"_s);
}

TEST_F(Notifications, StayOffOnceSwitchedOffUntilTheNextSignIn)
{
    signInForPush(demo::dispatch);
    app().push().setRegisterForNotifications(false);
    waitForDevicesOf(demo::dispatch, 0);
    server.forgetRequests();
    restart();
    emit device.activated();
    // Waits until the stored user has been replaced by a fresh one. Checking earlier could pass
    // merely because a registration had not been sent yet.
    ui.waitUntil([stored = appData().currentUser()] { return appData().currentUser() != stored; });
    EXPECT_TRUE(server.requests(dev::paths::pushRegister).isEmpty());

    app().logOut();
    EXPECT_TRUE(ui.shows(text("air.prompt.AreYouSureYouWantToLogOut")));
    ui.tap("okButton");
    signInForPush(demo::dispatch);
}

TEST_F(Notifications, ALogoutEndsThemAndEverythingElseOfTheUserEvenWithoutAConnection)
{
    signInForPush(demo::dispatch);
    notify(u"7"_s);
    app().logOut();
    EXPECT_TRUE(ui.textOf("dialogMessage").endsWith(text("air.prompt.YouWillNoLongerReceiveNotifications")));
    ui.tap("cancelButton");
    EXPECT_TRUE(app().isLoggedIn());

    RemoteObject service(destinations::login);
    // Serves as the handler for both outcomes of the call, so an answer of either kind after the
    // logout fails the test.
    const auto lateAnswer = [](const auto&) { ADD_FAILURE() << "A call outlived its user."; };
    service.call(u"forgotPassword"_s, {u"field"_s}, {&device, lateAnswer}, {&device, lateAnswer});
    const BusyWait wait(app().navigator().activeView());
    goOffline();
    // Opens the confirmation, which is left unanswered: the forced logout has to clear it away
    // along with the busy wait.
    app().logOut();
    app().confirmLogout();
    ui.settle();
    EXPECT_TRUE(app().isShowing(routes::logIn));
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
    EXPECT_FALSE(notified().isLoadingMessage());

    // The connection returns while the application is down. The token can only go if the logout
    // made offline is remembered across the restart.
    restart([&] { goOnline(); });
    waitForDevicesOf(demo::dispatch, 0);
}

TEST_F(Notifications, OnlyALinkToAWorkOrderOpensOneAndOnlyOnceTheDrawerHasClosed)
{
    emit device.invoked(u"derurederar://7"_s);
    EXPECT_TRUE(app().isShowing(routes::logIn));
    signIn(demo::dispatch);

    Settings settings = Settings::current();
    settings.chooserKey = u"key"_s;
    Settings::setCurrent(settings);
    QStringList chooserAnswers;
    app().navigator().activeView()->listen<ChooserAnswered>(
        [&](const ChooserAnswered& answer) { chooserAnswers.append(answer.link); });
    // None of these may open a work order: empty, no scheme, no id, text after the id, a longer
    // scheme. The last carries the chooser key set above and goes to the chooser's listener alone.
    for (const char* link :
         {"", "7", "derurederar://", "derurederar://7 OR 1", "x-derurederar://7", "db-key://1/chooser"})
        emit device.invoked(QString::fromLatin1(link));
    EXPECT_TRUE(app().isShowing(routes::inbox));
    EXPECT_EQ(chooserAnswers, QStringList{u"db-key://1/chooser"_s});

    QMetaObject::invokeMethod(&ui.find("drawer"), "openDrawer");
    ui.settle();
    emit device.invoked(u"derurederar://7"_s);
    // Checked before events are processed again: the link waits for the drawer instead of opening
    // the page behind it.
    EXPECT_TRUE(app().isShowing(routes::inbox));
    ui.waitUntil([] { return shownWorkOrder() == u"7"; });
}

} // namespace
} // namespace vz::test

#include "NotificationTest.moc"
