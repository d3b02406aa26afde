/*
 * Walks through the inbox as a user meets it, on a phone and on a tablet: paging, refreshing,
 * sorting, filtering, searching, and working from stored rows without a connection. Tests arrange
 * an answer at the server first, then act through the screen, and compare the shown ids with those
 * in the store. Held answers are released only after the user has moved on, which shows whether a
 * late one disturbs what is on screen. The last test runs with the fixture's default device.
 */
#include "InboxFixture.h"
#include "features/workorders/InboxState.h"
#include "platform/records/DeepCopy.h"
#include "support/ui/Pickers.h"

using testing::Contains;
using testing::Not;

namespace vz::test {
namespace {

class Inbox : public InboxFixture, public testing::WithParamInterface<FormFactor> {
protected:
    Inbox() : InboxFixture(GetParam()) {}

    void openSearch()
    {
        ui.tap("advancedSearchButton");
        ui.waitFor("searchGroup");
    }

    // The button for clearing comes first, because the inbox may not be loading yet when the
    // search has just been sent, and `waitForLoad` would then return at once.
    void waitForSearchResult()
    {
        ui.waitFor("clearAdvancedFiltersButton");
        waitForLoad();
    }

    // Returns an empty list when no row shows the work order. A check that a text is absent would
    // then pass for the wrong reason, so pair it with one for a text that is present.
    QStringList rowTexts(const demo::Named& workOrder)
    {
        for (QQuickItem* row : ui.findAll("messageRow")) {
            if (row->property("messageID").toString() == workOrder.id)
                return ui.texts(row);
        }
        return {};
    }
};

INSTANTIATE_TEST_SUITE_P(On, Inbox, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& each) { return each.param == FormFactor::Phone ? "Phone" : "Tablet"; });

TEST_P(Inbox, GrowsPageByPageAndRefreshesAllOfThemInOneRequest)
{
    openInboxOf(demo::dispatch);
    const QStringList ids = storedIDs(demo::dispatch);
    ASSERT_EQ(ids.size(), demo::staffInboxSize);
    EXPECT_EQ(shownIDs(), ids.first(10));
    EXPECT_TRUE(ui.shows(demo::coffeeSpill.name));

    loadMore();
    loadMore();
    // Two more pages after the first make thirty rows, and the last request covers only the third
    // page, ids 20 to 29. The refresh below asks for all thirty at once.
    EXPECT_EQ(lastPageAsked(), ids.mid(20, 10));
    EXPECT_GT(ui.find("messageList").property("scrollPosition").toDouble(), 500);
    pullToRefresh();
    EXPECT_EQ(lastPageAsked(), ids.first(30));

    // Pages four to six raise the thirty rows to at most sixty, which must cover the whole staff
    // inbox for the comparison below to hold.
    for (int page = 4; page <= 6; ++page)
        loadMore();
    EXPECT_EQ(shownIDs(), ids);
    scrollToEnd();
    EXPECT_FALSE(ui.shows("loadMoreRow")) << "nothing more can come";
}

TEST_P(Inbox, ShowsTheDateThatItIsSortedByAlsoFromTheStore)
{
    openInboxOf(demo::dispatch);
    const Message& leak = *server.world().workOrder(demo::ceilingLeak.id).message;
    const QString created = Texts::shortDate(leak.date().toUTC());
    const QString latest = Texts::shortTime(leak.messageDetails().first()->date().toUTC());
    // If both dates read the same, the checks below could not tell which of them the row shows.
    ASSERT_NE(created, latest);
    EXPECT_THAT(rowTexts(demo::ceilingLeak), Contains(created));

    ui.tap("settingsButton");
    choose(ui, "sortBy", text("air.prompt.LatestDetailDate"));
    ui.tap("doneButton");
    finishRefresh();
    EXPECT_THAT(rowTexts(demo::ceilingLeak), Contains(latest));
    EXPECT_THAT(rowTexts(demo::ceilingLeak), Not(Contains(created)));

    // Restarted without a connection, the app can take the row only from the store, so the date of
    // the latest entry must have been kept there.
    goOffline();
    restart();
    EXPECT_THAT(rowTexts(demo::ceilingLeak), Contains(latest));

    // A server that does not say when the newest entry was written.
    goOnline();
    // A copy, so that the work order in the server's world keeps its entries. Without them it has
    // no latest date, and the row falls back on the date of creation although the order is still
    // by latest entry.
    const auto header = deepCopy(server.world().workOrder(demo::ceilingLeak.id).message);
    header->setMessageDetails(nullptr);
    ASSERT_FALSE(header->latestDetailDate().isValid());
    server.arrange(pageCall, {.kind = Mishap::Substitute, .result = RefList<Message>{header}});
    pullToRefresh();
    EXPECT_THAT(rowTexts(demo::ceilingLeak), Contains(created));
}

TEST_P(Inbox, ShowsItsStoredRowsWithoutAConnectionAndGoesOnOnceThereIsOne)
{
    openInboxOf(demo::dispatch);
    loadMore();
    const QStringList shown = shownIDs();
    goOffline();
    restart();
    EXPECT_EQ(shownIDs(), shown);
    ui.waitFor(text("flex.prompt.CouldntConnectToServerCheckInternetConnection"));
    ui.advance(4s);

    loadMore();
    EXPECT_EQ(shownIDs(), shown);
    goOnline();
    loadMore();
    // Twenty rows were shown, and the attempt without a connection must not count as a page: one
    // successful load gives thirty, not forty.
    EXPECT_EQ(shownIDs(), storedIDs(demo::dispatch).first(30));
}

TEST_P(Inbox, OfASecondUserHasNothingOfTheFirstAndPagesWithoutAGap)
{
    openInboxOf(demo::dispatch);
    // Keeps the first user's refresh unanswered across the logout, so that its answer arrives in
    // the second user's session. The advanced search switched on below must not survive the logout
    // either.
    server.arrange(idsCall, {.kind = Mishap::Hold});
    inbox().refreshInbox();
    ui.advance(500ms);
    ASSERT_TRUE(server.waitForHeld());
    InboxState::current().enableAdvancedSearch();
    logOut();

    // The device also holds the end of the client's inbox, as it would after another user's search.
    openInboxOf(demo::client);
    server.release();
    const QStringList ids = storedIDs(demo::client);
    // Leaves more than five ids between the shown rows and the end of the inbox, so the last
    // three, fetched next, lie beyond a gap that paging has to fill.
    ASSERT_GT(ids.size(), shownIDs().size() + 5);
    MessageFetcher fetcher;
    fetcher.fetchMessages(*appData().currentUser(), ids.last(3), MessageListKind::Inbox, {});
    ui.waitUntil([&] { return MessageDAO().loadMessage(ids.last(), *appData().currentUser()) != nullptr; });
    EXPECT_FALSE(inbox().isAdvancedSearch());
    EXPECT_TRUE(shownIDs().contains(demo::unsentRequest.id));
    EXPECT_FALSE(shownIDs().contains(demo::brokenScrubber.id));
    EXPECT_FALSE(shownIDs().contains(demo::sharpsContainer.id));

    pullToRefresh();
    // The bound of ten ends the loop even if the inbox never stops offering more; the comparison
    // after it then fails instead of the test hanging.
    for (int tap = 0; tap < 10 && inbox().offersMore(); ++tap)
        loadMore();
    EXPECT_EQ(shownIDs(), ids);
}

TEST_P(Inbox, StopsBeingBusyWhenItIsEmptyOrTheAnswerIsUnusable)
{
    // Arranged before signing in, so that the very first load receives a string where a list of
    // ids belongs. The pull after it is expected to bring the usual ten rows.
    server.arrange(idsCall, {.kind = Mishap::Substitute, .result = u"error"_s});
    openInboxOf(demo::dispatch);
    ui.waitUntil([] { return !isBusy(); });
    pullToRefresh();
    EXPECT_EQ(shownIDs().size(), 10);

    // A message without an id answers the request for the second page, and must not add a row to
    // the ten.
    server.arrange(pageCall, {.kind = Mishap::Substitute, .result = RefList<Message>{make<Message>()}});
    loadMore();
    EXPECT_EQ(shownIDs().size(), 10);

    server.arrange(idsCall, {.kind = Mishap::Substitute, .result = QStringList()});
    pullToRefresh();
    // An empty inbox still sends a page request, with an empty string for the ids.
    EXPECT_EQ(server.requests(pageCall).last().arguments[1], Value(u""_s));
    EXPECT_TRUE(ui.shows(text("air.prompt.NoWorkOrders")));
    EXPECT_FALSE(ui.shows("loadMoreRow"));
}

TEST_P(Inbox, IsFilteredByATextOrByTheCodeOfALocation)
{
    openInboxOf(demo::dispatch);
    ui.type("searchBar", u"COFFEE SPILL"_s);
    EXPECT_EQ(shownIDs(), QStringList{demo::coffeeSpill.id});
    EXPECT_FALSE(ui.shows("loadMoreRow"));

    // The scanned code is a "1" followed by the id of the location. The scan puts the location's
    // name in quotation marks into the search bar, replacing the text typed before.
    cameraSeesCode(u'1' + demo::cedarClinic.id);
    ui.tap("scanButton");
    EXPECT_EQ(ui.textOf("searchBar"), u'"' + demo::cedarClinic.name + u'"');
    EXPECT_TRUE(shownIDs().contains(demo::sharpsContainer.id));
    EXPECT_FALSE(shownIDs().contains(demo::coffeeSpill.id));

    // A code that finds nothing reports so and leaves the first ten rows, so the filter from the
    // scan before it is gone as well.
    cameraSeesCode(u"1999"_s);
    ui.tap("scanButton");
    EXPECT_TRUE(ui.shows(text("air.error.NoMessagesFoundForThisServiceLocation")));
    EXPECT_EQ(shownIDs().size(), 10);
}

TEST_P(Inbox, ShowsTheResultOfAnAdvancedSearchUntilItIsCleared)
{
    openInboxOf(demo::dispatch);
    const QStringList inboxRows = shownIDs();
    // An answer for the inbox that arrives during the search.
    server.arrange(pageCall, {.kind = Mishap::Hold});
    scrollToEnd();
    ui.tap("loadMoreRow");
    ASSERT_TRUE(server.waitForHeld());

    openSearch();
    EXPECT_FALSE(ui.shows("lastSearchButton"));
    ui.type("searchText", u"parking garage stairwell"_s);
    // The box starts out ticked: this tap clears it, which is why `searchBody` is sent as false.
    ui.tap("searchBody");
    choose(ui, "inboxTypeSpinner", u"History"_s);
    choose(ui, "clientID", demo::meridian.name);
    ui.tap("searchButton");
    waitForSearchResult();
    const Value sent = server.requests(u"advancedInboxSearch"_s).last().arguments[3];
    EXPECT_EQ(sent[u"clientID"], Value(demo::meridian.id));
    EXPECT_EQ(sent[u"searchBody"], Value(false));

    // The late page raises the stored rows from ten to twenty. Waiting for that proves that the
    // answer has been handled before the check that the search result still stands.
    server.release();
    ui.waitUntil(
        [] { return MessageDAO().loadPersonMessages(demo::dispatch.personID, MessageListKind::Inbox).size() == 20; });
    EXPECT_EQ(shownIDs(), QStringList{demo::filedGraffiti.id});
    EXPECT_FALSE(ui.shows("loadMoreRow")) << "one result, and nothing more to come";

    ui.tap("clearAdvancedFiltersButton");
    // The inbox rows return at once, before the refresh has finished. Only the first ten are
    // compared, because the late page may have added more.
    EXPECT_EQ(shownIDs().first(10), inboxRows);
    finishRefresh();

    // With the earlier requests forgotten, the empty list at the end proves that repeating the
    // last search shows its result without asking the server again.
    server.forgetRequests();
    openSearch();
    ui.tap("lastSearchButton");
    waitForSearchResult();
    EXPECT_EQ(shownIDs(), QStringList{demo::filedGraffiti.id});
    EXPECT_TRUE(server.requests(u"advancedInboxSearch"_s).isEmpty());
}

TEST_P(Inbox, StaysAsItWasWhenASearchFails)
{
    openInboxOf(demo::dispatch);
    server.arrange(u"advancedInboxSearch"_s, {.kind = Mishap::Substitute});
    openSearch();
    ui.tap("searchButton");
    ui.waitFor(text("air.error.SearchFailed"));
    ui.tap("okButton");
    EXPECT_FALSE(inbox().isAdvancedSearch());

    // Unlike the first answer, this one has content, but nothing that can be shown as a result.
    // The user lands on the inbox without an error to dismiss, and the search must not count as
    // active.
    server.arrange(u"advancedInboxSearch"_s, {.kind = Mishap::Substitute, .result = QStringList{u"1"_s, u"1"_s}});
    openSearch();
    ui.tap("searchButton");
    ui.waitFor("messageList");
    EXPECT_FALSE(inbox().isAdvancedSearch());
    ui.waitUntil([] { return !isBusy(); });
}

using PhoneInbox = InboxFixture;

TEST_F(PhoneInbox, OpensARowAndRefreshesQuietlyWhenItHasGoneStaleMeanwhile)
{
    openInboxOf(demo::dispatch);
    ui.tap(demo::ceilingLeak.name);
    ASSERT_TRUE(app().isShowing(routes::messageDetails));

    // Changes the server behind the open page, so that only a refresh on the way back can remove
    // the row. It has to run without the visible sign of refreshing, hence no `finishRefresh`
    // here.
    server.world().workOrders.remove(demo::coffeeSpill.id);
    InboxState::current().needsRefresh = true;
    ui.tap("backButton");
    EXPECT_FALSE(inbox().isRefreshing());
    ui.advance(500ms);
    ui.waitUntil([] { return !shownIDs().contains(demo::coffeeSpill.id); });
}

} // namespace
} // namespace vz::test
