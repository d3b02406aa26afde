/*
 * Runs the tools around the service list on a phone and on a tablet: filter, code scan, search,
 * mark all, and the bars that make way while scrolling. Both share each test body, and
 * expectations that differ compare with isTablet(). The place chosen in the filter decides which
 * rows are shown and where a rating counts, so several tests start at the lobby, where a single
 * service is listed. Helpers hide the different ways to pick a choice and to close the filter.
 */
#include "ServicesFixture.h"
#include "store/InspectionDAO.h"
#include "support/ui/ListCards.h"
#include "support/ui/Pickers.h"
#include "ui/navigation/Callout.h"

#include <QQuickWindow>

namespace vz::test {
namespace {

using namespace std::chrono_literals;
using demo::entranceGlass;

const demo::Named burnishFloors{"3301", "Burnish hard floors"};
// These indexes lead to the ground floor and its lobby, as the breadcrumbs in the first test
// confirm.
constexpr routes::StartPlace lobby{.sublocationIndex = 1, .sectionIndex = 2};

class ToolsTest : public ServicesFixture, public testing::WithParamInterface<FormFactor> {
protected:
    ToolsTest() : ServicesFixture(GetParam()) {}

    static bool isTablet() { return GetParam() != FormFactor::Phone; }

    void pick(const char* control, const QString& label)
    {
        // A phone uses the picker of the control. A tablet opens the choices on a second page,
        // where the label is looked for in that list only.
        if (!isTablet())
            return choose(ui, control, label);
        ui.tap(control);
        ui.tap(ui.find(label, &ui.find("filterList")));
    }

    // The tablet drawer closes with a tap beside it, near the left edge.
    void closeFilter() { isTablet() ? ui.tapAt({5, 400}) : ui.tap("doneButton"); }

    void searchFor(const QString& text, const QString& result)
    {
        ui.tap("searchButton");
        // Gives the search time to open and take the focus before this is checked.
        ui.advance(100ms);
        EXPECT_TRUE(ui.find("searchInput").hasActiveFocus());
        // Some tests search several times, so this also shows that the text of the previous search
        // is gone.
        EXPECT_EQ(ui.textOf("searchInput"), QString());
        ui.type("searchInput", text);
        ui.tap(ui.find(result, &ui.find("searchResults")));
    }
};

// The lambda names the variants, so a failure reads "/Phone" or "/Tablet" instead of a number.
INSTANTIATE_TEST_SUITE_P(, ToolsTest, testing::Values(FormFactor::Phone, FormFactor::Tablet),
                         [](const auto& test) { return test.param == FormFactor::Phone ? "Phone" : "Tablet"; });

TEST_P(ToolsTest, RatingsCountAtThePlaceWhereTheyWereGiven)
{
    inspect(demo::harborPoint, lobby);
    EXPECT_THAT(breadcrumbs(), ElementsAre(demo::groundFloor.name, demo::lobby.name));
    EXPECT_EQ(ui.findAll("serviceRow").size(), 1);
    tapIn(entranceGlass, "OK");

    ui.tap("filterButton");
    pick("sublocationFilter", demo::secondFloor.name);
    pick("areaFilter", u"Lobby"_s);
    ui.tap("filterSSA");
    closeFilter();
    // The area takes the place of the section, so the lobby of the ground floor is no longer part
    // of the path.
    EXPECT_THAT(breadcrumbs(), ElementsAre(demo::secondFloor.name, u"Lobby"_s));
    tapIn(entranceGlass, "NW");

    // Removes the first breadcrumb, the sublocation, and leaves the area.
    ui.tap("breadcrumbDelete");
    EXPECT_THAT(breadcrumbs(), ElementsAre(u"Lobby"_s));
    tapIn(entranceGlass, "UN");
    ui.tap("addDetailsButton");
    // One tap commits three ratings, each at the place that was set when it was given: OK on the
    // ground floor in the lobby, NW on the second floor, UN with no sublocation. An area adds no
    // section id.
    EXPECT_THAT(entriesOf(*service(entranceGlass)), ElementsAre(u"201 611 6111"_s, u"202 612"_s, u"203"_s));
}

TEST_P(ToolsTest, AReopenedInspectionDoesNotRateAtItsStoredPlaceUnseen)
{
    inspect(demo::harborPoint, lobby);
    ui.back();
    const QString id = inspection->id();
    ui.tap("saveUnfinishedButton");
    // The copy read from the store replaces the fixture's reference too, or service() would go on
    // looking at the old object.
    inspection = InspectionDAO().loadInspection(id);
    appData().setCurrentInspection(inspection);
    open(routes::inspection());

    EXPECT_FALSE(ui.shows("breadcrumbStrip"));
    tapIn(burnishFloors, "10");
    // Opening and closing the filter without a choice must neither commit the pending rating nor
    // give it a place.
    ui.tap("filterButton");
    closeFilter();
    EXPECT_THAT(entriesOf(*service(burnishFloors)), IsEmpty());
    ui.tap("addDetailsButton");
    // The id stands alone, without the lobby where the inspection was started.
    EXPECT_THAT(entriesOf(*service(burnishFloors)), ElementsAre(u"401"_s));
}

TEST_P(ToolsTest, AScanSetsThePlaceUnlessTheCodeIsOfAnotherLocation)
{
    // Starts on another sublocation than the scanned one, so that the scan has something to
    // change.
    inspect(demo::harborPoint, {.sublocationIndex = 2, .sectionIndex = lobby.sectionIndex});
    ui.tap("filterButton");
    cameraSeesDemoCode(u"elm-court-bars"_s);
    ui.tap("scanButton");
    EXPECT_TRUE(ui.shows(text("air.error.CodeOfAnotherLocation")));
    // Closes the error only; the filter stays open for the next scan.
    ui.back();

    cameraSeesDemoCode(u"lobby-qr"_s);
    ui.tap("scanButton");
    // A successful scan closes the filter on a phone but leaves it open on a tablet, where the
    // test has to close it.
    EXPECT_EQ(ui.shows("scanButton"), isTablet());
    if (isTablet())
        closeFilter();
    EXPECT_EQ(inspection->currentSection()->id(), demo::lobby.id);

    ui.tap("filterButton");
    EXPECT_THAT(ui.texts(&ui.find("sectionFilter")), testing::Contains(demo::lobby.name));
    ui.tap("clearFilterButton");
    // Going back closes the filter and applies the cleared place; it must not count as leaving the
    // inspection.
    ui.back();
    EXPECT_FALSE(ui.shows("confirmPopUp"));
    EXPECT_FALSE(inspection->currentSublocation());
    EXPECT_FALSE(ui.shows("breadcrumbStrip"));
}

TEST_P(ToolsTest, ASearchResultScrollsToItsServiceOrSetsItsChoice)
{
    inspect(demo::harborPoint);
    searchFor(u"parking"_s, demo::parkingGarage.name);
    EXPECT_EQ(inspection->currentSublocation()->id(), demo::parkingGarage.id);
    EXPECT_TRUE(ui.shows("noServices"));
    // The garage has no services, so its place is removed before the next search is to find one.
    ui.tap("breadcrumbDelete");

    searchFor(u"ENTRANCE g"_s, entranceGlass.name);
    // Zero means that the row stands at the very top of the list. The capitals in the search text
    // show that case does not matter.
    EXPECT_EQ(row(entranceGlass).mapToItem(&ui.find("servicesList"), {}).y(), 0);
    EXPECT_EQ(ui.shows("tabBar"), isTablet());
}

TEST_P(ToolsTest, BarsThatASearchResultHidComeBackOnAnyScrollAndWhenTheSearchCloses)
{
    inspect(demo::harborPoint);
    // The last service lies at the end of the list, so one of the two wheel directions has nowhere
    // to scroll. The bars must come back all the same.
    const QString last = inspection->serviceList().at(inspection->serviceList().size() - 1)->name();
    const auto showsBars = [this] { return ui.shows("buttonBar") && ui.shows("tabBar"); };
    for (const int notches : {-1, 1}) {
        searchFor(last.left(12), last);
        // Without hidden bars on the phone, the check after the wheel would prove nothing.
        ASSERT_EQ(showsBars(), isTablet());
        ui.wheel("servicesList", notches);
        EXPECT_TRUE(showsBars()) << "a mouse has no drag to bring them back, " << notches;
    }

    searchFor(last.left(12), last);
    ui.pressKey(Qt::Key_PageUp);
    EXPECT_TRUE(showsBars()) << "keys";

    searchFor(last.left(12), last);
    // Brings the button bar back first, as the search button is needed for the next step.
    ui.wheel("servicesList", -1);
    ui.tap("searchButton");
    ui.back();
    EXPECT_TRUE(showsBars()) << "closing the search";
}

TEST_P(ToolsTest, TheBackKeyClosesAnOpenToolAndNothingElse)
{
    inspect(demo::harborPoint);
    for (const auto& [button, content] : {std::pair{"searchButton", "searchInput"}, {"markAllButton", "applyButton"}}) {
        ui.tap(button);
        ASSERT_TRUE(ui.shows(content));
        ui.back();
        EXPECT_FALSE(ui.shows(content));
        // Stops here on failure, since an open question would disturb the next round.
        ASSERT_FALSE(ui.shows("confirmPopUp")) << button;
    }
}

TEST_P(ToolsTest, TheSearchPointsAtItsButton)
{
    inspect(demo::harborPoint);
    ui.tap("searchButton");
    // The cast to a reference throws if the item is not a Callout, so the test cannot go on with a
    // wrong type.
    const auto& search = dynamic_cast<Callout&>(ui.find("searchDropDown"));
    // Both points are in scene coordinates, as the two items need not share a parent.
    const QPointF arrow = search.mapToScene(search.arrowBase());
    const QPointF button = ui.centreOf("searchButton");

    EXPECT_EQ(arrow.x(), button.x());
    EXPECT_LT(std::abs(arrow.y() - button.y()), ui.find("searchButton").height());
}

TEST_P(ToolsTest, TheSearchOutlastsAKeyboardThatShortensTheWindowButNotATabletsTurning)
{
    inspect(demo::harborPoint);
    ui.tap("searchButton");
    QQuickWindow& window = *ui.find("searchInput").window();
    // A window 200 lower stands for the keyboard taking its space; the width stays as it was,
    // unlike when a tablet turns.
    window.setHeight(window.height() - 200);
    ui.settle();
    EXPECT_TRUE(ui.shows("searchInput"));
    if (isTablet()) {
        ui.rotate();
        EXPECT_FALSE(ui.shows("searchInput"));
    }
}

TEST_P(ToolsTest, MarkAllShowsAtOnceAndClearAllAsksFirst)
{
    inspect(demo::harborPoint, lobby);
    ui.tap("markAllButton");
    ASSERT_EQ(ui.findAll("ratingSystem").size(), 1);
    ui.tap(ui.find("NW", &ui.find("ratingSystem")));
    ui.tap("applyButton");
    EXPECT_THAT(selectedIn(row(entranceGlass)), ElementsAre(u"NW"_s));
    // This service is not listed in the lobby, so marking all must leave it unrated.
    EXPECT_FALSE(service(burnishFloors)->currentDetail()->rating());

    ui.tap("markAllButton");
    // The panel does not remember the NW applied before.
    EXPECT_THAT(selectedIn(ui.find("ratingSystem")), IsEmpty());
    // Limits the next marking to services without a rating; the glass already has NW and must not
    // become OK.
    ui.tap("unselectedButton");
    ui.tap(ui.find("OK", &ui.find("ratingSystem")));
    ui.tap("applyButton");
    EXPECT_THAT(selectedIn(row(entranceGlass)), ElementsAre(u"NW"_s));

    ui.tap("markAllButton");
    // The limit to unrated services is gone too when the panel opens again.
    EXPECT_TRUE(ui.find("allButton").property("checked").toBool());
    ui.tap("clearAllButton");
    // Refuses the question. The rating stays and so does the panel, whose button is tapped again
    // without reopening it.
    ui.back();
    EXPECT_TRUE(service(entranceGlass)->currentDetail()->rating());
    ui.tap("clearAllButton");
    ui.tap("okButton");
    EXPECT_THAT(selectedIn(row(entranceGlass)), IsEmpty());
    EXPECT_FALSE(ui.shows("applyButton"));
}

TEST_P(ToolsTest, OnAPhoneTheBarsMakeRoomWhileTheUserScrollsDown)
{
    inspect(demo::harborPoint);
    ui.drag("servicesList", {0, -200});
    EXPECT_EQ(ui.shows("buttonBar"), isTablet());
    EXPECT_EQ(ui.shows("tabBar"), isTablet());
    // A short drag the other way, 80 after 200, is enough; the list need not reach its top.
    ui.drag("servicesList", {0, 80});
    EXPECT_TRUE(ui.shows("buttonBar"));

    ui.drag("servicesList", {0, -200});
    const QVariant position = ui.find("servicesList").property("contentY");
    ui.tap("addDetailsButton");
    EXPECT_TRUE(ui.shows("tabBar"));
    // The bars come back over the list, and the rows must not jump when they do.
    EXPECT_EQ(ui.find("servicesList").property("contentY"), position);
}

TEST_P(ToolsTest, TheSavedNoticeStandsClearOfTheBarsAtTheBottomAlsoWhileTheyComeBack)
{
    inspect(demo::harborPoint);
    ui.drag("servicesList", {0, -200});
    ui.tap("addDetailsButton");
    ui.advance(1s);
    ASSERT_TRUE(ui.shows(text("air.prompt.InspectionDetailsSaved")));

    const QQuickItem& card = ui.find("toastCard");
    // Measured in the scene, so that the card and the bars can be compared whatever their parents
    // are.
    const qreal bottom = card.mapRectToScene(card.boundingRect()).bottom();
    for (const char* bar : {"tabBar", "buttonBar"}) {
        const QQuickItem& shown = ui.find(bar);
        // A bar at 0 stands at the top of its parent and is no limit for the notice; only one
        // further down is compared.
        if (shown.y() > 0)
            EXPECT_LE(bottom, shown.mapToScene({0, 0}).y()) << bar;
    }
    // A notice near the top would also be clear of the lower bars, so this rules that out.
    EXPECT_GT(bottom, ui.find("servicesList").mapToScene({0, 0}).y() + 100) << "near the bottom still";
}

TEST_P(ToolsTest, CommittedDetailsStandInACardOnATabletAndSwipeAwayThere)
{
    inspect(demo::harborPoint);
    for (const char* rating : {"10", "9"}) {
        tapIn(burnishFloors, rating);
        ui.tap("addDetailsButton");
    }
    tapIn(burnishFloors, "detailsButton");
    EXPECT_EQ(showsRowsInACard(ui, ui.find("detailsList")), isTablet());

    ui.drag(*ui.findAll("detailRow").first(), {120, 0});
    ui.tap("deleteButton");
    // One of the two entries is left, so the screen stays open and both the list and the service
    // can be counted.
    EXPECT_EQ(ui.findAll("detailRow").size(), 1);
    EXPECT_EQ(service(burnishFloors)->details().size(), 1);
}

} // namespace
} // namespace vz::test
