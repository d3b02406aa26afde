/*
 * Exercises the report menu: which tiles it offers, what its settings send to the server, and what
 * it shows from the store when offline. Most tests open the menu for a location, change settings
 * or the connection, and then tap a tile to reach a report. Reports read online leave stored
 * copies behind, and the offline tests depend on these, so the order of going online, reading and
 * going offline matters. The last test calls the date calculation behind the report interval
 * directly.
 */
#include "ReportsFixture.h"
#include "features/reports/menu/ReportRequests.h"
#include "model/Constants.h"
#include "model/people/CurrentUser.h"
#include "model/reports/ReportSettings.h"
#include "store/ReportDAO.h"

namespace vz::test {
namespace {

class ReportMenu : public ReportsFixture {
protected:
    explicit ReportMenu(FormFactor formFactor = FormFactor::Phone) : ReportsFixture(formFactor) {}

    void openMenu(const demo::Named& location = demo::harborPoint)
    {
        startInspection(location);
        open(routes::reports());
    }

    template <typename Data>
    void openReport(const char* tile, Route<Data> route)
    {
        ui.tap(tile);
        waitForScreen(route);
    }

    /// What the report's screen says.
    template <typename Data>
    QStringList read(const char* tile, Route<Data> route)
    {
        openReport(tile, route);
        const QStringList texts = ui.texts();
        ui.back();
        // A later offline step relies on the stored copy, so it has to be written before the next
        // report is opened.
        waitForWrites();
        return texts;
    }

    QList<QStringList> readAll()
    {
        // Elements of a braced list are evaluated from left to right, so the reports open in this
        // order and index 2 is the top ten.
        return {read("averageScoresButton", routes::averageScores), read("timeTrackingButton", routes::timeTracking),
                read("topTenButton", routes::topTen)};
    }

    void expectMessage(const char* tile, const char* key)
    {
        ui.tap(tile);
        ui.waitFor(text(key));
        ui.back();
    }

    static constexpr std::array tiles{"averageScoresButton", "timeTrackingButton", "topTenButton"};
};

class ReportMenuOnTablet : public ReportMenu {
protected:
    ReportMenuOnTablet() : ReportMenu(FormFactor::Tablet) {}
};

TEST_F(ReportMenu, ShowsOfflineWhatItLastShowedOnline)
{
    openMenu();
    goOffline();
    // Nothing has been stored yet, so being offline leaves only the error.
    for (const char* tile : tiles)
        expectMessage(tile, "air.error.ProblemLoadingReport");

    goOnline();
    const auto online = readAll();
    EXPECT_THAT(online[0], testing::Contains("Goal: 85%"));

    // An answer without data brings a message but must not overwrite the stored copies, which the
    // offline reading below still expects to find.
    server.world().histories[demo::harborPoint.id] = {};
    for (const char* tile : tiles)
        expectMessage(tile, "air.error.NoDataFoundForDateRange");

    goOffline();
    const QList<QStringList> offline = readAll();
    for (qsizetype report = 0; report < online.size(); ++report) {
        // The notice takes room, so that a chart shows fewer of its rows and in another order.
        QStringList stored = offline[report];
        // removeAll() both counts the notice and takes it out, so that the remaining texts can be
        // compared with those read online.
        EXPECT_EQ(stored.removeAll(text("air.prompt.ShowingStoredCopy")), 1) << "and says it may be out of date";
        EXPECT_THAT(stored, testing::IsSubsetOf(online[report]));
        EXPECT_EQ(stored.first(3), online[report].first(3));
    }
}

TEST_F(ReportMenu, LabelsAStoredCopyWithThePlaceThatItWasAskedFor)
{
    openMenu();
    choose(ui, "sublocation", demo::groundFloor.name);
    choose(ui, "section", demo::lobby.name);
    readAll();

    goOffline();
    // The place chosen now differs from the one the copies were made for. The labels must come
    // from the copy, or old figures would appear under the wrong place.
    choose(ui, "sublocation", text("prompt.None"));
    for (const QStringList& texts :
         {read("averageScoresButton", routes::averageScores), read("topTenButton", routes::topTen)}) {
        EXPECT_THAT(texts,
                    testing::IsSupersetOf({u"Sublocation: "_s + demo::groundFloor.name,
                                           u"Section: "_s + demo::lobby.name, text("air.prompt.ShowingStoredCopy")}));
    }
}

TEST_F(ReportMenu, AsksWithItsSettingsAndKeepsThemButForThePlace)
{
    openMenu();
    // The interval starts at 3, so two steps down reach 1, where the button is disabled. Seven
    // steps up then give the 8 expected in the arguments.
    for (int step = 0; step < 2; ++step)
        ui.tap("decButton");
    EXPECT_FALSE(ui.find("decButton").isEnabled());
    for (int step = 0; step < 7; ++step)
        ui.tap("incButton");
    choose(ui, "sublocation", demo::groundFloor.name);
    choose(ui, "section", demo::lobby.name);
    choose(ui, "inspectionType", text("flex.prompt.ExternalOnly"));
    choose(ui, "AISPartialPolicy", text("air.prompt.UnratedAsDefault"));
    ui.tap("includePartialInspections");
    ui.tap("displayMostRecentFirst");

    EXPECT_THAT(readAll()[2], testing::IsSupersetOf({"Sublocation: Ground Floor", "Section: Lobby"}));
    const Value sp = demo::serviceProviderID, sl = demo::harborPoint.id, sub = demo::groundFloor.id,
                sec = demo::lobby.id;
    EXPECT_EQ(lastArguments(u"getAverageInspectionReport"_s),
              std::vector<Value>({sp, sl, sub, sec, {}, {}, true, false, false, true, 8, true}));
    EXPECT_EQ(lastArguments(u"getTopTenReport"_s), std::vector<Value>({sp, sl, sub, sec, false, true, 8, true}));
    const auto user = appData().currentUser();
    EXPECT_EQ(lastArguments(u"getTimeTrackingReport"_s),
              std::vector<Value>({sp, sl, sub, sec, user->divisionIDCSV(), user->levelIDCSV(), 8, false}));

    // Leaving the menu stores the settings. After reopening, the interval is 9 and the other
    // choices remain, but sublocation and section are empty again.
    ui.tap("incButton");
    ui.back();
    waitForWrites();
    open(routes::reports());
    read("topTenButton", routes::topTen);
    EXPECT_EQ(lastArguments(u"getTopTenReport"_s), std::vector<Value>({sp, sl, {}, {}, false, true, 9, true}));
}

TEST_F(ReportMenu, AnAnswerCountsForWhatWasAskedAndOnlyWhileTheMenuIsShown)
{
    openMenu();
    // The hold lasts for every request, because the second half of the test needs a held answer
    // too.
    server.arrange(u"getTopTenReport"_s, {.kind = dev::Mishap::Hold, .times = dev::Mishap::always});
    ui.tap("topTenButton");
    // A second tap while the first request is outstanding must not send another, as the count of 1
    // below confirms.
    ui.tap("topTenButton");
    ASSERT_TRUE(server.waitForHeld());
    choose(ui, "sublocation", demo::groundFloor.name);
    server.release();
    waitForScreen(routes::topTen);
    // The sublocation was changed while the answer was held, yet the report names the place that
    // was asked for.
    EXPECT_TRUE(ui.shows("Sublocation: None"));
    EXPECT_EQ(server.requests(u"getTopTenReport"_s).size(), 1);
    ui.back();

    ui.tap("topTenButton");
    ASSERT_TRUE(server.waitForHeld());
    ui.tap("homeButton");
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
    openMenu(demo::elmCourt);
    server.release();
    // Reading another report gives the released answer time to arrive and waits for pending
    // writes. Only then does an empty store show that the answer was not saved under the new
    // location.
    read("timeTrackingButton", routes::timeTracking);
    EXPECT_FALSE(ReportDAO().loadTopTenReport(demo::elmCourt.id));
}

TEST_F(ReportMenu, StoresItsSettingsBeforeThePastInspectionsOpenAndSaysOnceThatTheyChanged)
{
    openMenu(demo::quarryRoad);
    goOffline();
    std::optional<bool> changed;
    int storedType = -1;
    // Declared after the variables that the lambda refers to, so it is destroyed first and takes
    // the connection with it before they go out of scope.
    const QObject receiver;
    QObject::connect(&app().navigator(), &ViewNavigator::activeViewChanged, &receiver, [&] {
        // Takes the route's data and the stored type at the moment the list becomes active, so
        // settings written any later would be missed. The check on changed keeps the first reading
        // of each opening.
        if (!changed && app().isShowing(routes::pastInspections)) {
            changed = app().navigator().activeView()->viewData(routes::pastInspections);
            storedType = BaseDAO().loadReportSettings(demo::manager.personID)->pastInspectionType();
        }
    });
    const auto opensAsChanged = [&] {
        changed.reset();
        openReport("pastInspectionsButton", routes::pastInspections);
        app().navigator().activeView()->goBack();
        ui.settle();
        // Throws if the list never became the active view, so a failed opening cannot pass for an
        // unchanged setting.
        return changed.value();
    };

    // This setting concerns the other reports, so the past inspections are not told of a change.
    choose(ui, "inspectionType", text("flex.prompt.InternalOnly"));
    EXPECT_FALSE(opensAsChanged());
    choose(ui, "pastInspectionType", text("flex.prompt.ExternalOnly"));
    EXPECT_TRUE(opensAsChanged());
    EXPECT_EQ(storedType, 1);
    EXPECT_FALSE(opensAsChanged());
}

TEST_F(ReportMenu, OffersScoresAndTimeTrackingOnlyWithTheirRoles)
{
    appData().currentUser()->setRoles({});
    openMenu();
    EXPECT_FALSE(ui.shows("averageScoresButton") || ui.shows("timeTrackingButton"));
    EXPECT_TRUE(ui.shows("pastInspectionsButton") && ui.shows("topTenButton"));
}

TEST_F(ReportMenuOnTablet, SharesItsWidthAmongTheTilesExactly)
{
    appData().currentUser()->setRoles({{QString(Constants::ROLE_ID_ALLOW_AVERAGEINSPECTIONSCORES), true}});
    openMenu();
    for (const char* tile : {"pastInspectionsButton", "averageScoresButton", "topTenButton"}) {
        // This comes to 209.33 wide and 157 high. The comparison is exact to floating-point
        // precision, so a width rounded to whole pixels would fail.
        EXPECT_DOUBLE_EQ(ui.find(tile).width(), (650 - 22) / 3.0) << tile;
        EXPECT_DOUBLE_EQ(ui.find(tile).height(), (650 - 22) / 4.0) << tile;
    }
}

TEST_F(ReportMenu, AScannedCodeFillsThePlace)
{
    openMenu();
    const auto placeAfterScanning = [&](const QString& code) {
        cameraSeesCode(code);
        ui.tap("scanButton");
        return ui.find("sublocation").property("selectedText").toString() + u'/'
               + ui.find("section").property("selectedText").toString();
    };
    EXPECT_EQ(placeAfterScanning(u"3114021"_s), "Level 2/Open Office");
    EXPECT_EQ(placeAfterScanning(u"3114011"_s), "Ground Floor/Lobby");
    // The scans build on one another: Lobby is still selected from the one before, so this code
    // has to clear the section as well as change the sublocation.
    EXPECT_EQ(placeAfterScanning(u"211402"_s), "Level 2/None");
    EXPECT_EQ(placeAfterScanning(u"1114"_s), "Level 2/None");

    for (const auto& [code, key] : {std::pair(u"210901"_s, "air.prompt.InvalidBarcodeErrorMessage"),
                                    std::pair(u"299999"_s, "air.error.NoSLInfoInBarcode")}) {
        // A code that is refused shows its message and leaves the place from the last good scan as
        // it was.
        EXPECT_EQ(placeAfterScanning(code), "Level 2/None");
        EXPECT_TRUE(ui.shows(text(key)));
        ui.back();
    }
}

TEST(ReportInterval, BeginsAtTheEndOfADayThatMayRunIntoTheNextMonth)
{
    // Three months before May 31 would be February 31. February 2026 has 28 days, so the 3 days
    // left over lead to March 3, where QDate::addMonths() would stop at February 28.
    EXPECT_EQ(intervalBeginning({2026, 5, 31}, 3), QDate(2026, 3, 3).endOfDay());
    EXPECT_EQ(intervalBeginning({2026, 1, 15}, 12), QDate(2025, 1, 15).endOfDay());
}

} // namespace
} // namespace vz::test
