/*
 * Checks the settings panel of the inbox, which holds both choices kept on the device and
 * notification settings saved at the server. Tests open the panel, change fields and close it with
 * the done button, which is what applies and sends them. What was sent is read from the recorded
 * requests, so these are forgotten at points that leave only the relevant calls.
 */
#include "InboxFixture.h"
#include "features/workorders/inbox/NotificationSettings.h"
#include "model/workorders/PushNotificationConfiguration.h"
#include "support/ui/GoneRows.h"
#include "support/ui/Pickers.h"

namespace vz::test {
namespace {

const QString saveCall = u"savePushNotificationConfiguration"_s;

class InboxSettingsPanel : public InboxFixture {
protected:
    void signInAndOpenPanel(const demo::User& user)
    {
        openInboxOf(user);
        // Signing in leads to a configuration for the user at the server. Waiting for it keeps
        // that traffic out of the requests that the test looks at afterwards.
        ui.waitUntil([&] { return server.world().pushConfigurations.contains(user.personID); });
        server.forgetRequests();
        ui.tap("settingsButton");
        ui.waitFor("serverSideSettingsGroup");
    }

    // Forgets earlier requests first, so the configuration returned is the one that this closing
    // sent. Use it only where closing does save, or the wait is never met.
    Ref<PushNotificationConfiguration> closeAndTakeSaved()
    {
        server.forgetRequests();
        ui.tap("doneButton");
        ui.waitUntil([&] { return !server.requests(saveCall).isEmpty() && !isBusy(); });
        return server.requests(saveCall).last().arguments[0].to<Ref<PushNotificationConfiguration>>();
    }
};

TEST_F(InboxSettingsPanel, ChangesThePageSizeAndTheOrderForGood)
{
    signInAndOpenPanel(demo::dispatch);
    choose(ui, "sortBy", text("air.prompt.LatestDetailDate"));
    choose(ui, "messagesPerPage", u"25"_s);
    ui.tap("doneButton");
    finishRefresh();
    // The fourth argument carries the order, here "2" for the latest entry, and the new page size
    // shows in the number of ids asked for.
    EXPECT_EQ(server.requests(idsCall).last().arguments[3], Value(u"2"_s));
    EXPECT_EQ(lastPageAsked().size(), 25);

    restart();
    waitForLoad();
    ui.tap("settingsButton");
    EXPECT_EQ(ui.find("messagesPerPage").property("selectedText").toString(), u"25"_s);
    ui.tap("doneButton");
    // Closing the panel with nothing changed must not start a refresh.
    EXPECT_FALSE(inbox().isRefreshing());
}

TEST_F(InboxSettingsPanel, SendsWhatAProviderHasTicked)
{
    signInAndOpenPanel(demo::dispatch);
    ui.tap("replyExt");
    ui.type("delayExternalHours", u"2"_s);
    // The backspace empties the field for the minutes, and an empty field is saved as "0".
    ui.tap("delayInternalMinutes");
    ui.pressKey(Qt::Key_Backspace);
    ui.tap("selectedMessageTypes");
    ui.tap(demo::repair.name);
    const auto saved = closeAndTakeSaved();
    EXPECT_EQ(saved->eventIDs().toQList().join(u','), u"2,5,6,9,7,12"_s);
    EXPECT_EQ(saved->externalDelayHours(), u"2"_s);
    EXPECT_EQ(saved->internalDelayMinutes(), u"0"_s);
    EXPECT_FALSE(saved->forAllMessageTypes());
    EXPECT_EQ(saved->messageTypeIDs().toQList(), QStringList{demo::repair.id});

    // Closing the panel untouched after a restart sends what it was filled with, so equal ids show
    // that the ticks were restored and not reset to defaults.
    restart();
    ui.tap("settingsButton");
    ui.waitFor("serverSideSettingsGroup");
    const auto again = closeAndTakeSaved();
    EXPECT_EQ(again->eventIDs().toQList(), saved->eventIDs().toQList());
    EXPECT_EQ(again->messageTypeIDs().toQList(), QStringList{demo::repair.id});
}

TEST_F(InboxSettingsPanel, AMessageTypeThatIsNoLongerShownIsNotTicked)
{
    signInAndOpenPanel(demo::dispatch);
    auto* settings = qobject_cast<NotificationSettings*>(ui.find("serverSideSettingsGroup").parentItem());
    ASSERT_TRUE(settings);
    // The count sets which rows exist. A tick for a row that is gone must be ignored, or the saved
    // list would not be empty.
    callWithGoneRows({{"tickMessageType", settings->messageTypes()->count(),
                       [settings](int row) { settings->tickMessageType(row, true); }}});
    EXPECT_TRUE(closeAndTakeSaved()->messageTypeIDs().isEmpty());
}

TEST_F(InboxSettingsPanel, GivesAClientEveryEventAndNoMessageTypes)
{
    signInAndOpenPanel(demo::client);
    EXPECT_FALSE(ui.shows("allMessageTypes"));
    const auto saved = closeAndTakeSaved();
    // The client has ticked nothing, yet the saved configuration names every event.
    EXPECT_EQ(saved->eventIDs().toQList(), PushNotificationConfiguration::allEventIDs().toQList());
    EXPECT_TRUE(saved->forAllMessageTypes());
}

TEST_F(InboxSettingsPanel, AppliesWhatTheDeviceKeepsWithoutAConnection)
{
    signInAndOpenPanel(demo::dispatch);
    goOffline();
    ui.tap("notificationToggle");
    ui.tap("doneButton");
    // Saving at the server fails, but the choice that lives on the device takes effect all the
    // same.
    ui.waitFor(text("air.error.NotificationSettingsNotSaved"));
    ui.tap("okButton");
    EXPECT_FALSE(app().push().registerForNotifications());

    ui.tap("settingsButton");
    ui.waitFor("noConnectionLabel");
    goOnline();
    ui.tap("notificationToggle");
    ui.tap("doneButton");
    EXPECT_TRUE(app().push().registerForNotifications());

    ui.tap("settingsButton");
    ui.waitFor("serverSideSettingsGroup");
    // No requests were forgotten since the panel was first opened, so this covers both closings:
    // the one without a connection, and the one after it came back while the panel had no server
    // settings loaded.
    EXPECT_TRUE(server.requests(saveCall).isEmpty());
}

} // namespace
} // namespace vz::test
