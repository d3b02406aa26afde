/*
 * Changes status, priority and due date on the general tab and follows each change to the picker,
 * the server and the stored copy. Most tests open the tab through the fixture, arrange a mishap
 * and then choose a value, in that order, so the mishap meets the intended call. Refused answers
 * show that the old value or the entered text survives. Held answers show that a late reply still
 * reaches the work order it belongs to, whatever the page shows by then.
 */
#include "DetailsFixture.h"
#include "features/workorders/InboxState.h"
#include "model/Constants.h"
#include "support/ui/ListCards.h"
#include "ui/kit/pickers/DateSpinner.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

class GeneralTab : public DetailsFixture {
protected:
    void openGeneralTab(const demo::User& user, const demo::Named& workOrder)
    {
        enterAs(user);
        openRow(workOrder);
        ui.tap("generalTab");
    }
};

INSTANTIATE_TEST_SUITE_P(details, GeneralTab, bothDevices, deviceName);

TEST_P(GeneralTab, ShowsAStatusOnlyOnceTheServerHasTakenIt)
{
    openGeneralTab(demo::dispatch, demo::ceilingLeak);
    // The refusal applies to one call, so choosing the same status again below gets through.
    server.arrange(statusCall, {.kind = Mishap::Substitute, .result = u"false"_s});
    choose(ui, "WOStatus", demo::scheduled.name);
    dismissUpdateError();
    EXPECT_EQ(chosenIn("WOStatus"), demo::inProgress.name);

    choose(ui, "WOStatus", demo::scheduled.name);
    waitForAnswer();
    EXPECT_EQ(chosenIn("WOStatus"), demo::scheduled.name);
    EXPECT_EQ(stored(demo::ceilingLeak)->currentCustomWOStatusType()->id(), demo::scheduled.id.toInt());
}

TEST_P(GeneralTab, KeepsTheStoredStatusesWhenTheServerAnswersWithSomethingElse)
{
    enterAs(demo::dispatch);
    // Arranged after entering, when proper statuses have already been fetched. The refresh then
    // receives the bad answer, and the picker has to live on what was stored before.
    server.arrange(u"getCustomWOStatusesForMessageOriginTypes"_s,
                   {.kind = Mishap::Substitute, .times = Mishap::always, .result = u"error"_s});
    pullToRefresh();
    openRow(demo::ceilingLeak);
    ui.tap("generalTab");
    EXPECT_EQ(chosenIn("WOStatus"), demo::inProgress.name);
}

TEST_P(GeneralTab, AsksWhetherACompletingStatusFilesTheWorkOrder)
{
    openGeneralTab(demo::dispatch, demo::ceilingLeak);
    choose(ui, "WOStatus", demo::workDone.name);
    // Going back dismisses the question, and the picker returns to the old status.
    ui.back();
    EXPECT_EQ(chosenIn("WOStatus"), demo::inProgress.name);

    choose(ui, "WOStatus", demo::workDone.name);
    ui.tap("changeAndFileBtn");
    waitUntilInboxLacks(demo::ceilingLeak);
    // A single request for two choices shows that the dismissed question sent nothing.
    EXPECT_EQ(server.requests(statusCall).size(), 1);
}

TEST_P(GeneralTab, GivesAPriorityToTheWorkOrderThatItWasChosenFor)
{
    openGeneralTab(demo::dispatch, demo::coffeeSpill);
    EXPECT_EQ(chosenIn("SPPriority"), text("prompt.None"));
    choose(ui, "SPPriority", demo::normal.name);
    waitForAnswer();
    EXPECT_EQ(ui.find("SPPriority").property("count"), 4);
    EXPECT_EQ(chosenIn("SPPriority"), demo::normal.name);

    // The server makes the change but keeps its answer back, which leaves time to move to another
    // work order.
    server.arrange(u"changeSPPriority"_s, {.kind = Mishap::Hold, .afterActing = true});
    choose(ui, "SPPriority", demo::low.name);
    ASSERT_TRUE(server.waitForHeld());
    followLinkTo(demo::ceilingLeak);
    server.release();
    waitForAnswer();
    // The late answer belongs to the work order that was left, so that one's stored copy gets the
    // low priority while the picker keeps showing the high priority of the work order now open.
    ui.waitUntil([] { return stored(demo::coffeeSpill)->spPriority()->id() == demo::low.id; });
    EXPECT_EQ(chosenIn("SPPriority"), demo::high.name);
}

TEST_P(GeneralTab, ChangesTheDueDateByTheLocationsClock)
{
    openGeneralTab(demo::dispatch, demo::ceilingLeak);
    const QString before = ui.textOf("dueDateLabel");
    // The location's clock agrees with UTC here, so the spinner must show the UTC hour, whatever
    // zone the device is in.
    const QDateTime due = onServer(demo::ceilingLeak).dueDate().toUTC();
    ui.tap("dueDateLabel");
    auto& spinner = static_cast<DateSpinner&>(ui.find("dateSpinner"));
    EXPECT_EQ(spinner.selectedDate().time().hour(), due.time().hour());
    // Saving an unchanged date sends nothing, so the app isn't busy afterwards.
    ui.tap("saveButton");
    EXPECT_FALSE(isBusy());

    const QDate day = due.date().addDays(3);
    spinner.setSelectedDate({day, {13, 30}});
    ui.type("reason", u"Tiles are on order"_s);
    server.arrange(u"saveMessageDueDate"_s, {.kind = Mishap::Substitute, .result = u"error"_s});
    ui.tap("saveButton");
    dismissUpdateError();
    // Nothing is entered again after the refusal. The second save succeeds with the same date and
    // reason, so the editor must have kept both.
    ui.tap("saveButton");
    waitForAnswer();

    const QDateTime chosen(day, {13, 30}, Qt::UTC);
    EXPECT_EQ(onServer(demo::ceilingLeak).dueDate(), chosen);
    EXPECT_EQ(onServer(demo::ceilingLeak).messageDetails().first()->message(), u"Tiles are on order"_s);
    EXPECT_EQ(stored(demo::ceilingLeak)->dueDate(), chosen);
    EXPECT_NE(ui.textOf("dueDateLabel"), before);
    // A new due date can change the inbox, so the shared state must ask for a refresh.
    EXPECT_TRUE(InboxState::current().needsRefresh);
}

TEST_P(GeneralTab, CutsAPastedReasonForANewDueDateToTheLongestNote)
{
    openGeneralTab(demo::dispatch, demo::ceilingLeak);
    const QDateTime due = onServer(demo::ceilingLeak).dueDate().toUTC();
    ui.tap("dueDateLabel");
    static_cast<DateSpinner&>(ui.find("dateSpinner")).setSelectedDate({due.date().addDays(1), {9, 0}});
    ui.tap("reason");
    // The sentence has 24 characters with its final space, so 48,000 are pasted and the field has
    // to cut them to LONGEST_NOTE.
    ui.paste(u"The tiles are on order. "_s.repeated(2000));
    const QString reason = ui.textOf("reason");
    EXPECT_EQ(reason.size(), Constants::LONGEST_NOTE);

    ui.tap("saveButton");
    waitForAnswer();
    // The server must receive the text as the field showed it, with no second cut on the way.
    EXPECT_EQ(onServer(demo::ceilingLeak).messageDetails().first()->message(), reason);
}

TEST_P(GeneralTab, OffersADueDateInAnHourThatTheDevicesClockSkips)
{
    // On this date clocks in most of the United States jump from 2:00 to 3:00, so 2:30 doesn't
    // exist there. Treated as local time on such a device, the due date would be invalid or
    // shifted; in UTC it is an ordinary time. It is set in the world before the sign-in so that
    // the app loads it.
    const QDateTime due({2026, 3, 8}, {2, 30}, Qt::UTC);
    server.world().workOrder(demo::ceilingLeak.id).message->setDueDate(due);
    openGeneralTab(demo::dispatch, demo::ceilingLeak);
    EXPECT_EQ(ui.textOf("dueDateLabel"), Texts::mediumDateTime(due));
    ui.tap("dueDateLabel");
    const auto& spinner = static_cast<DateSpinner&>(ui.find("dateSpinner"));
    EXPECT_EQ(spinner.selectedDate(), due);

    auto& minutes = static_cast<VZSpinnerList&>(ui.find("minute"));
    // One step in the minute list is five minutes, so 2:30 becomes 2:35, or 300 seconds later. The
    // index is set by code, so the signal that the list has come to rest is sent by hand.
    minutes.setSelectedIndex(minutes.selectedIndex() + 1);
    emit minutes.settled();
    ui.tap("saveButton");
    waitForAnswer();
    EXPECT_EQ(onServer(demo::ceilingLeak).dueDate(), due.addSecs(5 * 60));
}

TEST_P(GeneralTab, KeepsAChangeThatIsAcceptedAfterItsScreenWasLeft)
{
    openGeneralTab(demo::dispatch, demo::ceilingLeak);
    const QString before = ui.textOf("dueDateLabel");
    ui.tap("dueDateLabel");
    auto& spinner = static_cast<DateSpinner&>(ui.find("dateSpinner"));
    spinner.setSelectedDate(spinner.selectedDate().addDays(3));
    server.arrange(u"saveMessageDueDate"_s, {.kind = Mishap::Hold, .afterActing = true});
    ui.tap("saveButton");
    ASSERT_TRUE(server.waitForHeld());
    // Leaves the date editor while its answer is held. The page beneath is active again and has to
    // pick up the new date when the answer comes.
    ui.back();
    ASSERT_TRUE(page().isActive());
    server.release();
    ui.waitUntil([&] { return ui.textOf("dueDateLabel") != before; });
    waitForWrites();
    EXPECT_EQ(stored(demo::ceilingLeak)->dueDate(), onServer(demo::ceilingLeak).dueDate());

    server.arrange(statusCall, {.kind = Mishap::Hold, .afterActing = true});
    choose(ui, "WOStatus", demo::scheduled.name);
    ASSERT_TRUE(server.waitForHeld());
    // This time the page itself moves to another work order before the answer comes, so the check
    // looks at the stored copy of the first one.
    openRow(demo::coffeeSpill);
    server.release();
    ui.waitUntil(
        [] { return stored(demo::ceilingLeak)->currentCustomWOStatusType()->id() == demo::scheduled.id.toInt(); });
}

TEST_P(GeneralTab, LetsAClientReadButChangeNothing)
{
    openGeneralTab(demo::client, demo::ceilingLeak);
    EXPECT_EQ(ui.textOf("workOrderStatusLabel"), demo::inProgress.name);
    EXPECT_EQ(ui.textOf("clientPriorityLabel"), demo::urgent.name);
    EXPECT_TRUE(ui.shows("dueDateLabel"));
    // A client gets plain labels in place of the two pickers, and the due date is shown but can't
    // be tapped.
    EXPECT_FALSE(ui.shows("WOStatus") || ui.shows("SPPriority") || ui.find("dueDateLabel").isEnabled());

    ui.tap("sublocation");
    const QStringList places = ui.texts(&ui.find("detailList"));
    EXPECT_EQ(places.size(), 3);
    // Two of the three rows start with the floor's name and a dash, so they are places on that
    // floor.
    EXPECT_EQ(places.filter(demo::secondFloor.name + " - "_L1).size(), 2);
    EXPECT_EQ(showsRowsInACard(ui, ui.find("detailList")), isTablet());
}

} // namespace
} // namespace vz::test
