/*
 * Opens work orders by row or link and checks the details page as a whole: its thread, files,
 * buttons, errors and stored copies. Held and failing answers put the page into the states between
 * a tap and the server's reply, where it must act on the work order now shown and not on the
 * previous one. Offline tests first open what they need while connected, because that is what
 * fills the store. Expectations differ by device where a phone leaves the page and a tablet keeps
 * it beside the inbox.
 */
#include "DetailsFixture.h"
#include "features/workorders/InboxState.h"
#include "features/workorders/details/MessageDetailMessageView.h"
#include "support/ui/GoneRows.h"
#include "support/ui/ListCards.h"

namespace vz::test {
namespace {

class Page : public DetailsFixture {
protected:
    int entryCount() { return ui.find("messageDetailScroller").property("count").toInt(); }

    // Writes a bare QML view and registers it under the route's screen name, so the app opens it
    // in place of the real screen and the test can read the data it was given. It has to run
    // before that screen is opened.
    template <typename Data>
    void defineScreen(Route<Data> route, const QByteArray& content = {})
    {
        const QString file = fileWith(route().screen + ".qml"_L1, "import Vadezod.Ui; View { " + content + " }");
        ui.stage().catalog().add(route().screen, QUrl::fromLocalFile(file));
    }
};

INSTANTIATE_TEST_SUITE_P(details, Page, bothDevices, deviceName);

TEST_P(Page, ShowsTheThreadAndOpensItsDeficienciesAndFiles)
{
    enterAs(demo::dispatch);
    openRow(demo::inspectionFindings);
    EXPECT_EQ(entryCount(), 2);
    EXPECT_EQ(appData().currentMessage()->id(), demo::inspectionFindings.id);
    // The key ends in the person ID, 13, so each user of the device has their own last work order.
    // The same ID is added to the file's address below.
    EXPECT_EQ(MessageDAO().loadPersistentData(u"currentMessageID13"_s), demo::inspectionFindings.id);
    EXPECT_FALSE(isBusy());

    ui.tap("Inspection report.pdf");
    ASSERT_EQ(device.openedUrls.size(), 1);
    EXPECT_TRUE(device.openedUrls.first().query().endsWith("&spPersonID=13"_L1));

    server.forgetRequests();
    ui.tap("viewDeficienciesBtn");
    EXPECT_EQ(ui.find("deficiencyList").property("count"), 2 + 4);
    EXPECT_EQ(showsRowsInACard(ui, ui.find("deficiencyList")), isTablet());
    if (isTablet())
        EXPECT_TRUE(cardTopTakesTheColourOfItsFirstRow(ui, ui.find("deficiencyList"))) << "the first area's tint";
    ui.back();
    EXPECT_TRUE(ui.shows("replyBtn"));
    EXPECT_FALSE(page().isLoading());

    EXPECT_FALSE(ui.shows(text("air.error.CannotOpenFile")));
    device.findsOpener = false;
    ui.tap("Inspection report.pdf");
    EXPECT_TRUE(ui.shows(text("air.error.CannotOpenFile"))) << "the opener started and found nothing";
    // Gives the first message time to go, so that it can't satisfy the last check, where the
    // opener doesn't start at all.
    ui.advance(5s);
    device.opensUrls = false;
    ui.tap("Inspection report.pdf");
    EXPECT_TRUE(ui.shows(text("air.error.CannotOpenFile")));
}

TEST_P(Page, AnEntryThatIsNoLongerShownOpensNothing)
{
    enterAs(demo::dispatch);
    openRow(demo::inspectionFindings);
    auto& thread = *page().findChild<MessageDetailMessageView*>();
    // The count is taken while the thread is shown and tells the helper where the valid rows end.
    // Calls for rows beyond that must be ignored, without a file or a deficiency list opening.
    const int count = thread.entries()->count();
    callWithGoneRows({
        {"viewDeficiencies", count, [&](int row) { thread.viewDeficiencies(row); }},
        {"openFile", count, [&](int row) { thread.openFile(row, 0); }},
    });
    EXPECT_TRUE(device.openedUrls.isEmpty());
    EXPECT_FALSE(ui.shows("deficiencyList"));
}

TEST_P(Page, ActsOnTheWorkOrderThatIsShownBeforeTheServerHasAnswered)
{
    defineScreen(routes::workOrderReply);
    defineScreen(routes::workOrderForward);
    enterAs(demo::dispatch);
    openRow(demo::ceilingLeak);
    server.arrange(recordCall, {.kind = Mishap::Hold});
    // Only taps, because waiting for the page would wait for the answer that is held. The old
    // thread must be gone at once, hence no entries.
    tapRow(demo::brokenScrubber);
    EXPECT_EQ(entryCount(), 0);

    ui.tap("noteBtn");
    const auto note = app().navigator().activeView()->viewData(routes::workOrderReply);
    // The record hasn't arrived, yet the note must already belong to the row just tapped and not
    // to the work order opened before it.
    EXPECT_EQ(note.message->id(), demo::brokenScrubber.id);
    EXPECT_EQ(note.kind, routes::ReplyKind::InternalNote);
    ui.back();
    ui.tap("forwardBtn");
    EXPECT_EQ(app().navigator().activeView()->viewData(routes::workOrderForward).message->id(),
              demo::brokenScrubber.id);
}

TEST_P(Page, FilesAfterAskingAndStaysWhenTheServerDoesNot)
{
    enterAs(demo::dispatch);
    openRow(demo::brokenScrubber);
    // The server refuses one filing. The page must keep its work order so that the second attempt
    // can be made from it.
    server.arrange(u"fileCloseMessage"_s, {.kind = Mishap::Substitute, .result = false});
    ui.tap("fileBtn");
    ui.tap("okButton");
    dismissUpdateError();
    EXPECT_EQ(page().subject(), demo::brokenScrubber.name);

    ui.tap("fileBtn");
    ui.tap("okButton");
    waitUntilInboxLacks(demo::brokenScrubber);
    if (isTablet()) {
        // The helper above has seen the tablet's page go empty. Once the inbox has refreshed, the
        // page is filled with another work order.
        EXPECT_EQ(page().subject(), demo::coffeeSpill.name);
    }
}

TEST_P(Page, KeepsTheNextWorkOrderWhenAnEarlierFilingIsAnswered)
{
    enterAs(demo::dispatch);
    openRow(demo::brokenScrubber);
    server.arrange(u"fileCloseMessage"_s, {.kind = Mishap::Hold});
    ui.tap("fileBtn");
    ui.tap("okButton");
    ASSERT_TRUE(server.waitForHeld());
    // The link replaces the work order while the filing is unanswered. The late answer must
    // neither close the page nor empty it, as it concerns the earlier one.
    followLinkTo(demo::ceilingLeak);
    server.release();
    waitForAnswer();
    EXPECT_TRUE(page().isActive());
    EXPECT_EQ(page().subject(), demo::ceilingLeak.name);
}

TEST_P(Page, StaysWithASearchResultThatIsFiledAndReopensIt)
{
    enterAs(demo::dispatch);
    openRow(demo::brokenScrubber);
    // Setting the flag is enough to make the page treat its work order as a search result. Filing
    // then keeps the page open and swaps the button bar for the reopen button.
    InboxState::current().advancedSearch = true;
    ui.tap("fileBtn");
    ui.tap("okButton");
    ui.waitFor("reopenBtn");
    EXPECT_FALSE(ui.shows("buttonBar"));

    ui.tap("reopenBtn");
    ui.waitFor("buttonBar");
    EXPECT_FALSE(ui.shows("reopenBtn"));
}

TEST_P(Page, LetsAClientSendARequestOnToTheProvider)
{
    enterAs(demo::client);
    openRow(demo::unsentRequest);
    EXPECT_FALSE(ui.shows("noteBtn"));
    // The first sending fails and leaves the button in place for another try.
    server.arrange(u"sendToServiceProvider"_s, {.kind = Mishap::Fault});
    ui.tap("sendToSPBtn");
    dismissUpdateError();

    ui.tap("sendToSPBtn");
    ui.waitUntil([&] { return !ui.shows("sendToSPBtn"); });
    EXPECT_TRUE(onServer(demo::unsentRequest).sentToServiceProvider());
    backToInbox();
    ui.advance(500ms);
    // One request came from entering the inbox; the second shows that the sending made it refresh.
    EXPECT_TRUE(server.waitForRequests(u"getClientMessagesJustIDsForStandalone"_s, 2));
}

TEST_P(Page, ShowsTheStoredCopyReadOnlyWithoutAConnection)
{
    enterAs(demo::dispatch);
    openRow(demo::ceilingLeak);
    // Both opened work orders are now stored. Ending on the second one makes the offline tap on
    // the first a fresh load from the store.
    openRow(demo::coffeeSpill);
    goOffline();

    openRow(demo::ceilingLeak);
    EXPECT_TRUE(ui.shows("storedCopyNotice"));
    EXPECT_EQ(entryCount(), demo::ceilingLeakEntryCount);
    ui.tap("generalTab");
    EXPECT_EQ(ui.textOf("workOrderStatusLabel"), demo::inProgress.name);
    EXPECT_FALSE(ui.shows("WOStatus") || ui.shows("SPPriority") || ui.find("dueDateLabel").isEnabled());
    ui.tap("customTab");
    // The tab just tapped created its view last, so the last child is the read-only list of
    // answers.
    const View* answers = ui.find("messageDetailViews").findChildren<View*>().last();
    EXPECT_EQ(answers->viewData(routes::workOrderViewOnlyCustomQuestions).size(),
              server.world().workOrder(demo::ceilingLeak.id).questionTemplateIDs.size());
    ui.tap("fileBtn");
    ui.tap("okButton");
    dismissUpdateError();

    // This one wasn't opened while connected, so there is no stored record to show, although the
    // inbox lists it.
    openRow(demo::brokenScrubber);
    EXPECT_TRUE(ui.shows("noDataError"));
    EXPECT_FALSE(ui.shows("tabBar") || ui.shows("buttonBar") || isBusy());
}

TEST_P(Page, ThatCannotBeLoadedSaysSoUntilAnotherIsChosen)
{
    enterAs(demo::dispatch);
    server.arrange(recordCall, {.kind = Mishap::Fault});
    followLinkTo(demo::brokenScrubber);
    EXPECT_TRUE(ui.shows("noDataError"));
    if (isTablet()) {
        // The inbox refresh would normally choose a work order for an empty page. After a failed
        // link it must leave the error and the empty selection alone.
        finishRefresh();
        EXPECT_TRUE(ui.shows("noDataError"));
        EXPECT_EQ(page().subject(), QString());
        EXPECT_EQ(inbox().property("selectedMessageID").toString(), QString());
    }

    openRow(demo::ceilingLeak);
    EXPECT_EQ(page().subject(), demo::ceilingLeak.name);
    EXPECT_FALSE(ui.shows("noDataError"));
}

TEST_P(Page, ShowsTheNextUserOfTheDeviceNothingThatIsNotTheirs)
{
    enterAs(demo::dispatch);
    // Opening both as the dispatcher puts them into the device's store. The client then signs in,
    // which needs the connection, before it is cut.
    openRow(demo::brokenScrubber);
    openRow(demo::ceilingLeak);
    backToInbox();
    logOut();
    enterAs(demo::client);
    goOffline();

    followLinkTo(demo::brokenScrubber);
    EXPECT_TRUE(ui.shows("noDataError"));
    followLinkTo(demo::ceilingLeak);
    // The client may see this work order, but without its notes, so the entry count is lower by
    // exactly their number.
    EXPECT_EQ(entryCount(), demo::ceilingLeakEntryCount - demo::ceilingLeakNoteCount);
}

TEST_P(Page, KeepsUnsavedCustomAnswersOnlyForTheSameWorkOrder)
{
    defineScreen(routes::workOrderCustomQuestions, R"(objectName: "editor"; retained: true; property bool dirty)");
    enterAs(demo::dispatch);
    openRow(demo::ceilingLeak);
    ui.tap("customTab");
    ui.find("editor").setProperty("dirty", true);
    // A link to the work order already open must not rebuild the editor, or the unsaved answers
    // would be lost.
    followLinkTo(demo::ceilingLeak);
    EXPECT_TRUE(ui.find("editor").property("dirty").toBool());

    followLinkTo(demo::brokenScrubber);
    // The editor is looked up again, since the one found earlier may have been replaced for the
    // new work order.
    const auto& editor = static_cast<View&>(ui.find("editor"));
    EXPECT_EQ(editor.viewData(routes::workOrderCustomQuestions).messageID, demo::brokenScrubber.id);
}

TEST_P(Page, OpensForALinkEvenForSomebodyWithoutAnInbox)
{
    // Signs in directly, because the fixture's way of entering opens an inbox, which this user
    // doesn't have.
    signIn(demo::requester);
    followLinkTo(demo::unsentRequest);
    EXPECT_EQ(page().subject(), demo::unsentRequest.name);
    EXPECT_TRUE(ui.shows("fileBtnIcon"));
    EXPECT_FALSE(ui.shows("tabBar") || ui.shows("buttonBar"));
    EXPECT_FALSE(app().notifiedWorkOrders().isLoadingMessage());

    ui.back();
    // With no inbox to return to, back leads to the new work order screen on a phone.
    EXPECT_TRUE(isTablet() ? ui.shows("okButton") : app().isShowing(routes::workOrderNew));
}

// A class of its own, because the shared device list has no upright tablet.
class TabletPage : public DetailsFixture {};

INSTANTIATE_TEST_SUITE_P(details, TabletPage, testing::Values(FormFactor::PortraitTablet), deviceName);

TEST_P(TabletPage, OffersTheInboxAndTheSettingsWhenUpright)
{
    enterAs(demo::dispatch);
    // The list isn't in view when the tablet is upright, so it has to be brought up before a row
    // can be tapped.
    ui.tap("inbox");
    openRow(demo::ceilingLeak);
    EXPECT_EQ(ui.textOf("subjectHeading"), demo::ceilingLeak.name);

    ui.tap("settingsButton");
    EXPECT_TRUE(ui.shows(text("air.prompt.SortBy")));
}

} // namespace
} // namespace vz::test
