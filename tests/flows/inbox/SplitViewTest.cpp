#include "InboxFixture.h"
#include "features/workorders/Panes.h"
#include "support/ui/Pickers.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/SplitViewNavigator.h"

namespace vz::test {
namespace {

/// A work-order page that only notes what it is told.
class NotingPane : public View, public MessagePane {
    Q_OBJECT
public:
    void loadMessage(const QString& messageID) override { shown = messageID; }
    void clearMessage(bool forget) override { shown = forget ? u"forgotten"_s : u"emptied"_s; }

    // The last instruction received: the id of a work order, "emptied" when the page was cleared
    // but may remember it, or "forgotten" when it must not.
    QString shown;

protected:
    // The first work order can arrive as data of the view instead of through `loadMessage`, so it
    // is noted here too.
    void initialize() override { shown = viewData(routes::messageDetails); }
};

class SplitView : public InboxFixture {
protected:
    // The type must be registered before the file that uses it is loaded, and the catalog entry
    // must be in place before a test signs in, since the inbox then opens the page beside it. The
    // button and drawer in the file serve the test of the settings callout.
    SplitView() : InboxFixture(FormFactor::Tablet)
    {
        qmlRegisterType<NotingPane>("Vadezod.Test", 1, 0, "NotingPane");
        const QString file = fileWith(u"Pane.qml"_s, R"(
            import Vadezod.Test; import Vadezod.Ui; import Vadezod.WorkOrders
            NotingPane {
                retained: true
                Button { id: button; text: "Options"; onClicked: drawer.open(button) }
                WorkOrderSettingsDrawer { id: drawer }
            })");
        ui.stage().catalog().add(routes::messageDetails.screen, QUrl::fromLocalFile(file));
    }

    static NotingPane& page() { return *app().navigator().findChild<NotingPane*>(); }

    // Returns an empty string when no row is highlighted, which is the expected state after the
    // page has been cleared.
    QString highlightedRow()
    {
        for (const QQuickItem* row : ui.findAll("messageRow")) {
            if (row->property("highlighted").toBool())
                return row->property("messageID").toString();
        }
        return {};
    }
};

TEST_F(SplitView, LoadsTheFirstRowAndThenWhicheverIsTapped)
{
    openInboxOf(demo::dispatch);
    EXPECT_EQ(page().shown, demo::coffeeSpill.id);
    EXPECT_EQ(highlightedRow(), demo::coffeeSpill.id);

    // Covers the page with another view and turns the tablet upright, where the list shows only as
    // a pop-up. The tap must then do three things: load the row, bring the page back to the top
    // and close the pop-up.
    page().push(routes::logIn());
    ui.rotate();
    SplitViewNavigator::of(&page())->showFirstViewNavigatorInPopUp();
    ui.settle();
    ui.tap(demo::ceilingLeak.name);
    EXPECT_EQ(page().shown, demo::ceilingLeak.id);
    EXPECT_TRUE(page().isActive());
    EXPECT_FALSE(ui.shows("messageList"));

    ui.rotate();
    pullToRefresh();
    EXPECT_EQ(highlightedRow(), demo::ceilingLeak.id);
    // A failed load clears the page and also takes the highlight from the row.
    page().dispatch(MessageLoadFailed{});
    EXPECT_EQ(page().shown, u"emptied"_s);
    EXPECT_TRUE(highlightedRow().isEmpty());
}

TEST_F(SplitView, AToastStandsOverThePaneOfTheScreenThatShowsIt)
{
    openInboxOf(demo::dispatch);
    const SplitViewNavigator& split = *SplitViewNavigator::of(&page());
    const std::pair<QQuickItem*, QQuickItem*> owners[]{{&inbox(), &split.leftNavigator()},
                                                       {&page(), &split.rightNavigator()}};
    for (const auto& [owner, pane] : owners) {
        showToast(owner, u"Saved"_s);
        QQuickItem& card = ui.find("toastCard");
        const QRectF shown = card.mapRectToScene(card.boundingRect());
        const QRectF area = pane->mapRectToScene(pane->boundingRect());
        // The toast must be centred over its own pane, within one unit, and not over the whole
        // window.
        EXPECT_NEAR(shown.center().x(), area.center().x(), 1) << owner->objectName().toStdString();
        EXPECT_TRUE(area.contains(shown));
        // Lets the toast disappear, so that the next round finds its own card and not this one.
        ui.advance(4s);
    }
}

TEST_F(SplitView, KeepsANotifiedWorkOrderThatIsNotAmongTheRowsUntilItIsFiled)
{
    openInboxOf(demo::dispatch);
    // The last stored id lies far beyond the first page, so the work order has no row in the list.
    // The refresh must still leave it on the page, not replace it with the first row.
    const QString distant = storedIDs(demo::dispatch).last();
    emit device.invoked(u"derurederar://"_s + distant);
    finishRefresh();
    EXPECT_EQ(page().shown, distant);

    // Once the work order is filed there is no reason to keep it: the page is told to forget it,
    // and the refresh that follows loads the first row.
    page().dispatch(FileCloseEvent{});
    EXPECT_EQ(page().shown, u"forgotten"_s);
    finishRefresh();
    EXPECT_EQ(page().shown, demo::coffeeSpill.id);
}

TEST_F(SplitView, LeavesThePageAloneWhileAnotherScreenCoversIt)
{
    openInboxOf(demo::dispatch);
    // Taken now, because `inbox()` searches the active view, and that will be the search screen
    // once the button is tapped.
    InboxView& list = inbox();
    server.world().workOrders.remove(demo::coffeeSpill.id);
    page().dispatch(SendToSPComplete{});
    ui.tap("advancedSearchButton");
    ui.advance(500ms);
    ui.waitUntil([&] { return !list.isRefreshing(); });
    // The refreshed list no longer has this work order, but the page changes only when the user
    // comes back to it.
    EXPECT_EQ(page().shown, demo::coffeeSpill.id);

    ui.back();
    EXPECT_EQ(page().shown, shownIDs().first());
}

TEST_F(SplitView, UprightTheResultsOfAnAdvancedSearchShowBesideThePageTheyOpen)
{
    openInboxOf(demo::dispatch);
    ui.rotate();
    SplitViewNavigator::of(&page())->showFirstViewNavigatorInPopUp();
    ui.settle();
    ui.tap("advancedSearchButton");
    ui.waitFor("searchGroup");
    choose(ui, "clientID", demo::meridian.name);
    ui.tap("searchButton");
    // Waits until the search screen has left the navigator, since `waitForLoad` looks for the
    // inbox in the active view.
    ui.waitUntil([] { return app().navigator().depth() == 1; });
    waitForLoad();

    EXPECT_TRUE(ui.shows("clearAdvancedFiltersButton"));
    EXPECT_EQ(page().shown, shownIDs().first());
}

TEST_F(SplitView, RefreshesWithWhatWasChosenInTheSettingsCallout)
{
    openInboxOf(demo::dispatch);
    ui.tap("Options");
    ui.waitFor("serverSideSettingsGroup");
    choose(ui, "messagesPerPage", u"50"_s);
    // Going back closes the callout, and only then does the refresh with the new page size begin.
    ui.back();
    finishRefresh();
    EXPECT_EQ(shownIDs().size(), 50);
}

TEST_F(SplitView, GoesBackToTheDashboardOrElseAsksToLogOut)
{
    openInboxOf(demo::dispatch);
    // For this user the inbox is the first screen, so going back asks about logging out, and
    // confirming allows the next sign-in. The manager comes from the dashboard and returns there
    // without a question.
    ui.back();
    ui.tap("okButton");

    signIn(demo::manager);
    ui.tap("workOrderButton");
    ui.back();
    EXPECT_TRUE(app().isShowing(routes::dashboard));
}

} // namespace
} // namespace vz::test

#include "SplitViewTest.moc"
