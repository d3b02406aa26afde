/*
 * Drives the filter that precedes an inspection, where a sublocation, section and area are picked
 * from lists or set by a scanned code. place() reads the first two back from the controls, while
 * handedOn() reads the StartPlace that the inspection view received. The tests cover how picks
 * depend on one another, which scans are refused, and what Next, Skip and Back leave behind.
 */
#include "InspectionFixture.h"
#include "features/inspection/start/StartInspectionFilterView.h"
#include "support/ui/GoneRows.h"

namespace vz::test {
namespace {

using routes::StartPlace;
using testing::ElementsAre;

class StartFilterTest : public InspectionFixture {
protected:
    StartFilterTest() { begin(demo::harborPoint, routes::startInspectionFilter()); }

    void scan(const QString& code)
    {
        cameraSeesDemoCode(code);
        ui.tap("scanButton");
    }

    QStringList place()
    {
        return {ui.find("sublocationFilter").property("selectedText").toString(),
                ui.find("sectionFilter").property("selectedText").toString()};
    }

    // Reads the data of whichever view is active, so it is meaningful once Next or Skip has
    // brought up the inspection.
    static StartPlace handedOn() { return app().navigator().activeView()->viewData(routes::inspection); }
};

TEST_F(StartFilterTest, NextHandsThePositionsToTheViewThatTakesItsPlace)
{
    const int depth = app().navigator().depth();
    pick(ui, "sublocationFilter", "Ground Floor");
    pick(ui, "sectionFilter", "Lobby");
    // Picking the same sublocation again keeps the section. Picking a different one resets it to
    // None, as the old section belongs to the old sublocation.
    pick(ui, "sublocationFilter", "Ground Floor");
    EXPECT_THAT(place(), ElementsAre("Ground Floor", "Lobby"));
    pick(ui, "sublocationFilter", "Level 2");
    EXPECT_THAT(place(), ElementsAre("Level 2", "None"));
    pick(ui, "sectionFilter", "Open Office");
    pick(ui, "areaFilter", "Lobby");

    ui.tap("nextButton");
    ASSERT_TRUE(app().isShowing(routes::inspection));
    EXPECT_EQ(handedOn(), (StartPlace{2, 3, inspection->areas().indexOf("Lobby")}));
    // An unchanged depth shows that the inspection replaced the filter instead of being pushed on
    // top of it.
    EXPECT_EQ(app().navigator().depth(), depth);
}

TEST_F(StartFilterTest, AScanSetsThePlaceOrSaysWhyNot)
{
    scan("lobby-qr");
    EXPECT_THAT(place(), ElementsAre("Ground Floor", "Lobby"));
    for (const auto& [code, key] : {std::pair{"elm-court-bars", "air.error.CodeOfAnotherLocation"},
                                    std::pair{"unknown-qr", "air.error.CodeNamesNoPlace"}}) {
        scan(code);
        EXPECT_TRUE(ui.shows(text(key))) << code;
        // The message has to be closed before the scan button can be tapped for the next code.
        ui.tap("okButton");
    }
    // The code of the location itself names no position within it, so the earlier choice stays.
    scan("harbor-point-qr");
    EXPECT_THAT(place(), ElementsAre("Ground Floor", "Lobby"));
    appData().setCurrentServiceLocation(nullptr); // As when a download withdraws it.
    // This code names a sublocation without a section, so Lobby gives way to None. It still
    // resolves although the current location is gone.
    scan("ground-floor-bars");
    EXPECT_THAT(place(), ElementsAre("Ground Floor", "None"));

    ui.tap("skipLink");
    // Skip hands on an empty place even though Ground Floor is still selected.
    EXPECT_EQ(handedOn(), StartPlace{});
}

TEST_F(StartFilterTest, APositionThatIsNotOfferedChangesNothing)
{
    pick(ui, "sublocationFilter", "Ground Floor");
    pick(ui, "sectionFilter", "Lobby");
    pick(ui, "areaFilter", "Lobby");
    auto& view = static_cast<StartInspectionFilterView&>(*app().navigator().activeView());
    // An entry gives a name for messages, the number of rows on offer and the call to make with a
    // row that is not among them. The picks made above must survive these calls, both in the
    // controls and in what Next hands on.
    callWithGoneRows({
        {"chooseSublocation", int(view.sublocations().size()), [&](int index) { view.chooseSublocation(index); }},
        {"chooseSection", int(view.sections().size()), [&](int index) { view.chooseSection(index); }},
        {"chooseArea", int(view.areas().size()), [&](int index) { view.chooseArea(index); }},
    });
    EXPECT_THAT(place(), ElementsAre("Ground Floor", "Lobby"));
    ui.tap("nextButton");
    EXPECT_EQ(handedOn(), (StartPlace{1, 2, inspection->areas().indexOf("Lobby")}));
}

TEST_F(StartFilterTest, BackAbandonsTheInspectionEvenAfterAnAutosave)
{
    ui.advance(60s);
    // Makes sure that the autosave has stored something. Without it the empty list below would
    // prove nothing about Back.
    ASSERT_EQ(savedList().size(), 1);
    ui.back();
    waitForWrites();
    EXPECT_TRUE(savedList().isEmpty());
    EXPECT_FALSE(appData().currentInspection());
    EXPECT_FALSE(app().isShowing(routes::startInspectionFilter));
}

} // namespace
} // namespace vz::test
