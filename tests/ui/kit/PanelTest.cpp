/*
 * Tests the panels that slide in beside or over a screen: the drawer, the side panel that picks
 * its container by device, the split view whose list slides in when in portrait, and the filter
 * form shown inside a side panel. Signals, events and QML logs are collected while `ui` performs
 * the gestures, then compared with the expected order or count. Most tests also check that nothing
 * is left behind, such as a pop-up still open or a screen still moved aside. The window is 360
 * wide in the drawer tests, and an open drawer moves the screen by 324.
 */
#include "support/ui/Pickers.h"
#include "support/ui/TestWindow.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/kit/pickers/SelectionList.h"
#include "ui/navigation/SplitViewNavigator.h"

#include <QSignalSpy>

namespace vz::test {
namespace {

// An event without data; its arrival at the view is all that the side panel test looks at.
struct Chosen {};

class DrawerTest : public WindowFixture {
protected:
    // The drawer moves the navigator itself, so its x tells how far the drawer is open; it is
    // negative when the drawer opens from the right.
    double screenX() { return ui.stage().navigator().x(); }
    void swipe(double from, double to)
    {
        ui.press({from, 300});
        ui.moveTo({to, 300});
        ui.release();
    }

    View& view = ui.load(uR"(
        Button { text: "Beneath"; anchors.fill: parent }
        Drawer { enableSlideToOpen: true; Button { text: "Inside" } }
    )"_s);
    Drawer& drawer = *view.findChild<Drawer*>();
    QSignalSpy opened{&drawer, &Drawer::drawerOpen};
    QSignalSpy closed{&drawer, &Drawer::drawerClosed};
};

TEST_F(DrawerTest, SlidesTheScreenAsideAndClosesOnATapOrTheBackKey)
{
    // Closing a closed drawer must be silent: the two closings counted at the end are the tap and
    // the back key.
    drawer.closeDrawer();
    ui.holdAnimations();
    drawer.openDrawer();
    ui.animate(299ms);
    EXPECT_EQ(opened.size(), 0);
    ui.animate(1ms);
    ui.holdAnimations(false);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(screenX(), 324);
    ui.tap("Inside");
    // At x = 340 the tap lands on the strip of the moved screen that stays visible, from 324 to
    // 360. The tap on "Inside" before it must not have closed the drawer.
    ui.tapAt({340, 300});
    EXPECT_FALSE(ui.shows("Inside"));

    drawer.openDrawer();
    ui.back();
    EXPECT_EQ(closed.size(), 2);
    EXPECT_EQ(screenX(), 0);
    EXPECT_EQ(ui.stage().currentDrawer(), nullptr);
}

TEST_F(DrawerTest, ADragReleasedPartWayTakesTheTimeOfTheDistanceLeft)
{
    // 300 ms for the whole 324: 54 / 324 of it is 50 ms exactly.
    ui.holdAnimations();
    swipe(5, 275);
    ASSERT_EQ(screenX(), 270);
    ui.animate(49ms);
    EXPECT_EQ(opened.size(), 0);
    ui.animate(1ms);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(screenX(), 324);
}

TEST_F(DrawerTest, OpensNoFurtherThanAsked)
{
    // Columns are the distance, the percentage and the resulting x. A distance above 0 wins over
    // the percentage, the percentage is taken of 324, and neither can exceed 324. The drawer is
    // not closed in between, so opening an open drawer also moves it to the new place.
    for (const auto& [distance, percent, x] : {std::tuple(100, 50, 100), {900, 0, 324}, {0, 50, 162}, {0, 120, 324}}) {
        drawer.setProperty("openDistance", distance);
        drawer.setProperty("percentOpenDistance", percent);
        drawer.openDrawer();
        ui.settle();
        EXPECT_EQ(screenX(), x);
    }
}

TEST_F(DrawerTest, FollowsADragFromEitherEdgeAndSettlesAtTheNearerEnd)
{
    for (const auto pointer : {UiDriver::Pointer::Mouse, UiDriver::Pointer::Touch}) {
        for (const bool fromRight : {false, true}) {
            ui.usePointer(pointer);
            drawer.setProperty("openFromRight", fromRight);
            opened.clear();
            closed.clear();
            // Mirrors x for a drawer on the right, so that one list of swipes serves both edges.
            const auto at = [&](double x) { return fromRight ? 360 - x : x; };
            // Starts 20 away from the edge, too far in to take hold of the drawer. The next swipe
            // does take hold but covers 145, less than the half of 162, and falls back.
            swipe(at(20), at(300));
            swipe(at(5), at(150));
            EXPECT_EQ(screenX(), 0);
            swipe(at(5), at(200));
            // Going back 90 from 324 leaves 234, still nearer to the open end, so the drawer
            // springs open again. The swipe of 240 below leaves 84 and closes it.
            swipe(at(340), at(250));
            EXPECT_EQ(screenX(), fromRight ? -324 : 324);
            swipe(at(340), at(100));
            EXPECT_EQ(screenX(), 0);
            EXPECT_EQ(opened.size(), 1);
            // Two closings to one opening: a pull that falls back counts as a closing too, whereas
            // springing back open is no second opening.
            EXPECT_EQ(closed.size(), 2);
        }
    }
    // The last pass left the drawer on the right, which is why this swipe starts at 355.
    drawer.setProperty("enableSlideToOpen", false);
    swipe(355, 20);
    EXPECT_FALSE(drawer.isOpen());
}

TEST_F(DrawerTest, DestroyingItOpenPutsTheScreenBackAndEndsTheWait)
{
    int answers = 0;
    // Loading another view destroys the drawer along with the old one, so this way has to come
    // last; `drawer` must not be used after it.
    const std::function<void()> ways[] = {[&] { drawer.destroyDrawer(); }, [&] { ui.load(u""_s); }};
    for (const auto& destroy : ways) {
        drawer.openDrawer();
        ui.settle();
        ui.stage().currentDrawer()->onceClosed({&ui.stage(), [&] { ++answers; }});
        destroy();
        ui.settle();
        // Reads the count and resets it for the next way. Exactly 1 means that the waiting
        // callback was neither lost nor called twice.
        EXPECT_EQ(std::exchange(answers, 0), 1);
        EXPECT_EQ(screenX(), 0);
        EXPECT_EQ(ui.stage().currentDrawer(), nullptr);
    }
}

class SidePanelTest : public WindowFixture, public testing::WithParamInterface<FormFactor> {
protected:
    SidePanelTest() : WindowFixture(GetParam()) {}
};

TEST_P(SidePanelTest, OpensAndClosesAlikeInEitherContainer)
{
    View& view = ui.load(uR"(
        property string log
        Button { id: filter; text: "Filter"; onClicked: panel.open(filter) }
        SidePanel {
            id: panel
            onAboutToOpen: view.log += "fill "
            onOpened: view.log += "open "
            onClosed: view.log += "apply "
            Button { text: "Done"; onClicked: panel.close() }
        })"_s);
    // The button that sends the event sits in a pop-up or a drawer, yet the event must reach the
    // view that declares the panel.
    view.listen<Chosen>([&] { view.setProperty("log", view.property("log").toString() + u"event "_s); });
    ui.tap("Filter");
    // The tablet shows the panel in a pop-up, the phone does not; the log expected below is the
    // same for both.
    EXPECT_EQ(ui.stage().openPopUps().size(), ui.stage().isTablet() ? 1 : 0);
    dispatchEvent(&ui.find("Done"), Chosen{});
    ui.tap("Done");
    ui.tap("Filter");
    // A tap near the right edge, outside the panel, must run onClosed just as the Done button
    // does.
    ui.tapAt({ui.stage().width() - 5.0, 600});
    EXPECT_EQ(view.property("log").toString(), u"fill open event apply fill open apply "_s);
    EXPECT_FALSE(ui.shows("Done"));
}

INSTANTIATE_TEST_SUITE_P(Devices, SidePanelTest, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& test) { return test.param == FormFactor::Phone ? "Phone" : "Tablet"; });

using SplitPaneTest = TabletFixture;

TEST_F(SplitPaneTest, InPortraitTheListSlidesInOnRequestAndReturnsToItsPlaceInLandscape)
{
    ui.defineScreen(u"List"_s, uR"(View { Button { text: "Location" } })"_s);
    View& view = ui.load(u"SplitViewNavigator { anchors.fill: parent }"_s);
    auto& split = *view.findChild<SplitViewNavigator*>();
    split.leftNavigator().replaceAll({{u"List"_s, {}}});
    int openings = 0;
    view.listen<SplitPaneOpened>([&] { ++openings; });
    // The tablet starts in landscape, so this turns it to portrait, where the list has no place of
    // its own.
    ui.rotate();
    EXPECT_FALSE(ui.shows("Location"));

    split.showFirstViewNavigatorInPopUp(&split.rightNavigator());
    ui.tap("Location");
    EXPECT_EQ(openings, 1);
    // The split view must still be found from inside the list while a pop-up holds it.
    EXPECT_EQ(SplitViewNavigator::of(&ui.find("Location")), &split);
    ui.tapAt({700, 500});
    EXPECT_FALSE(ui.shows("Location"));

    split.showFirstViewNavigatorInPopUp();
    // Turns back while the list is still in its pop-up. It has to leave the pop-up and fill its
    // pane again, 360 wide and the full 768 high.
    ui.rotate();
    ui.tap("Location");
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
    EXPECT_EQ(split.leftNavigator().size(), QSizeF(360, 768));
}

TEST_F(SplitPaneTest, TheListPaneDoesNotStayAboveAViewThatCoversItsOwn)
{
    ui.defineScreen(u"Next"_s, u"View {}"_s);
    View& view = ui.load(u"retained: true\nSplitViewNavigator { anchors.fill: parent }"_s);
    ui.rotate();
    view.findChild<SplitViewNavigator*>()->showFirstViewNavigatorInPopUp();
    // Without an open pop-up here, finding none after the push would prove nothing.
    ASSERT_EQ(ui.stage().openPopUps().size(), 1);

    view.push({u"Next"_s, {}});
    ui.settle();
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
}

TEST_F(SplitPaneTest, AViewOfTheDetailPaneKnowsHowMuchOfItTheSlidingListCovers)
{
    ui.defineScreen(u"Pane"_s, u"View {}"_s);
    View& view = ui.load(u"SplitViewNavigator { anchors.fill: parent }"_s);
    auto& split = *view.findChild<SplitViewNavigator*>();
    split.leftNavigator().replaceAll({{u"Pane"_s, {}}});
    split.rightNavigator().replaceAll({{u"Pane"_s, {}}});
    // These references are taken before the rotation and used after it, so the test also relies on
    // both views surviving the turn.
    const View& list = *split.leftNavigator().activeView();
    const View& detail = *split.rightNavigator().activeView();
    ui.rotate();
    EXPECT_EQ(detail.coveredWidth(), 0);

    split.showFirstViewNavigatorInPopUp();
    ui.settle();
    // The list is 360 wide and lies over the detail pane; the list's own view is not covered by
    // anything.
    EXPECT_EQ(detail.coveredWidth(), 360);
    EXPECT_EQ(list.coveredWidth(), 0);
    split.hideViewNavigatorPopUp();
    ui.settle();
    EXPECT_EQ(detail.coveredWidth(), 0);
}

using FilterFormTest = TabletFixture;

TEST_F(FilterFormTest, ACalloutGrowsToShowEveryChoiceOfItsSecondPage)
{
    ui.load(uR"(
        Button { id: filter; text: "Filter"; onClicked: panel.open(filter) }
        SidePanel {
            id: panel
            calloutHeight: Theme.actionBarHeight + form.contentHeight
            FilterForm {
                id: form
                ChoiceFilter { title: "Area"; labels: ["Any", "Lobby", "Kitchen", "Washrooms", "Loading dock", "Roof"] }
                DateFilter { title: "From" }
            }
        })"_s);
    ui.tap("Filter");
    for (const char* page : {"Area", "From"}) {
        ui.tap(page);
        const QQuickItem& secondPage = ui.find("listGroup");
        // The _L1 literal makes this a comparison of text; two plain char pointers would be
        // compared by address.
        const QQuickItem& content = ui.find(page == "Area"_L1 ? "filterList" : "datePicker");
        EXPECT_GE(secondPage.height(), content.y() + content.height()) << page;
        // The group could be tall enough while the list inside it still scrolled, so the list is
        // checked against its own content as well.
        if (page == "Area"_L1)
            EXPECT_GE(content.height(), content.property("contentHeight").toDouble());
        // Back to the first page, where the row for the next filter can be tapped.
        ui.tap("filterBackButton");
    }
}

TEST_F(FilterFormTest, ACalloutShrinksToAShortSecondPage)
{
    // Eight filters make the first page tall, while "Area" has just two rows. A callout that kept
    // the first page's height would leave the list taller than its content.
    ui.load(uR"(
        Button { id: filter; text: "Filter"; onClicked: panel.open(filter) }
        SidePanel {
            id: panel
            calloutHeight: form.contentHeight
            FilterForm {
                id: form
                Repeater { model: 7; ChoiceFilter { required property int index; title: "Choice " + index } }
                ChoiceFilter { title: "Area"; labels: ["Any", "Lobby"] }
            }
        })"_s);
    ui.tap("Filter");
    ui.tap("Area");
    ui.settle();
    const QQuickItem& list = ui.find("filterList");
    EXPECT_NEAR(list.height(), list.property("contentHeight").toDouble(), 1);
}

// A filter that stores each choice it is told of, in `told`.
const QString areaFilter = uR"(
    Button { id: filter; text: "Filter"; onClicked: panel.open(filter) }
    SidePanel {
        id: panel
        FilterForm {
            ChoiceFilter {
                objectName: "area"
                property var told: []
                title: "Area"; labels: ["Any", "Lobby", "Kitchen"]; selectedIndex: 1
                onChosen: index => { told = [...told, index]; selectedIndex = index }
            }
        }
    })"_s;

// The filter must be in a loaded form; `told` starts empty with each load of areaFilter.
QVariantList toldChoices(UiDriver& ui)
{
    return ui.find("area").property("told").toList();
}

TEST_F(FilterFormTest, AChoiceFilterTellsOnlyOfAnotherRow)
{
    ui.load(areaFilter);
    ui.tap("Filter");
    // Lobby is selected from the start, so the first tap changes nothing. Kitchen is told as 2,
    // and choosing it again is not told.
    for (const char* row : {"Lobby", "Kitchen", "Kitchen"}) {
        ui.tap("Area");
        ui.tap(row);
    }
    EXPECT_EQ(toldChoices(ui), QVariantList{2});
}

using PhoneFilterFormTest = WindowFixture;

// The same form as on the tablet, but here the choices are made in a SelectionList instead of on a
// second page.
TEST_F(PhoneFilterFormTest, AChoiceFilterTellsOnlyOfAnotherRow)
{
    View& view = ui.load(areaFilter);
    ui.tap("Filter");
    QQuickItem& list = *view.findChild<SelectionList*>();
    for (const char* row : {"Lobby", "Kitchen", "Kitchen"})
        choose(ui, list, QString::fromLatin1(row));
    EXPECT_EQ(toldChoices(ui), QVariantList{2});
}

} // namespace
} // namespace vz::test
