/*
 * Drives the as-you-go report through the user interface and checks what it asks the server, shows
 * and keeps. The report works from two calls, one for averages and one for details, and takes its
 * subject from the running inspection. The fixture therefore starts an inspection and gives it a
 * current service and tracking item. Each test then alters that inspection, the server's data or
 * the handling of a call, mostly before the report opens, since opening it starts the load.
 */
#include "ReportsFixture.h"
#include "features/reports/asyougo/AsYouGoReportView.h"
#include "model/ServerContract.h"
#include "model/inspection/Inspection.h"
#include "model/reports/ReportSettings.h"
#include "platform/remoting/RemoteObject.h"
#include "store/BaseDAO.h"
#include "support/ui/GoneRows.h"

namespace vz::test {
namespace {

using routes::AsYouGoSubject;

const QString averages = u"getAverageInspectionReportForService"_s;
const QString details = u"getInspectionDetailsForService"_s;

class AsYouGo : public ReportsFixture {
protected:
    explicit AsYouGo(FormFactor formFactor = FormFactor::Phone) : ReportsFixture(formFactor)
    {
        // The member initialisers have run by now, so the inspection exists. The service has to be
        // set first, because the tracking item is taken from it.
        inspection->setCurrentService(inspection->serviceList().find(
            [](const auto& service) { return service->jobTemplateServiceID() == demo::cleanCounter.id; }));
        inspection->setCurrentTrackingItem(inspection->currentService()->trackingItems().first());
    }

    void waitForAnswers()
    {
        // Loading shows as a pop-up, so an empty list means that the answers are in. Open settings
        // count as well and have to be closed first.
        ui.waitUntil([&] { return ui.stage().openPopUps().isEmpty(); });
    }

    int pageCount() { return countOf("pages"); }

    const Ref<Inspection> inspection = startInspection(demo::birchStreet);
    const Value sp = demo::serviceProviderID;
    const Value sl = demo::birchStreet.id;
    const Value service = demo::cleanCounter.id;
};

class TabletAsYouGo : public AsYouGo {
protected:
    TabletAsYouGo() : AsYouGo(FormFactor::Tablet) {}
};

TEST_F(AsYouGo, AsksAboutTheItemOrTheServiceAndAgainAfterAChange)
{
    inspection->setCurrentSublocation(make<SubLocation>(u"7"_s, u"Annex"_s));
    // Only the averages are held back, so the notice about missing details must appear while the
    // other answer is still outstanding.
    server.arrange(averages, {.kind = dev::Mishap::Hold});
    open(routes::asYouGoReport(AsYouGoSubject::TrackingItem));
    ui.waitFor(text("air.prompt.NoRecentDetails"));
    ASSERT_TRUE(server.waitForHeld());
    server.release();
    waitForAnswers();
    const Value item = inspection->currentTrackingItem()->id();
    EXPECT_EQ(lastArguments(averages),
              std::vector<Value>({sp, sl, u"7"_s, {}, service, item, false, true, false, true, true, 3, true}));
    EXPECT_EQ(pageCount(), 1);
    ui.back();

    inspection->setCurrentSublocation(nullptr);
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    waitForAnswers();
    EXPECT_FALSE(inspection->currentTrackingItem());
    EXPECT_EQ(pageCount(), 2);
    swipeToNextPage();
    EXPECT_EQ(ui.textOf("titleDisplay"), text("air.prompt.ScoresInPercent"));

    ui.tap("settingsButton");
    ui.tap("doneButton");
    // Checked without waiting: closing unchanged settings starts no load, which would show a
    // pop-up here.
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());

    ui.tap("settingsButton");
    ui.tap("incButton");
    choose(ui, "inspectionType", text("flex.prompt.InternalOnly"));
    choose(ui, "AISPartialPolicy", text("air.prompt.OnlyRatedIncluded"));
    // On a phone, going back closes the settings and applies them as the done button does. The one
    // tap on incButton takes the interval from 3 to 4, the last number in the arguments below.
    ui.back();
    waitForAnswers();
    EXPECT_EQ(lastArguments(details),
              std::vector<Value>({sp, sl, service, {}, {}, {}, false, false, true, true, false, 4, false}));
    EXPECT_EQ(ui.textOf("titleDisplay"), text("air.prompt.RecentDetails"));
}

TEST_F(AsYouGo, OnlyAnswersToTheLatestRequestCount)
{
    server.arrange(details, {.kind = dev::Mishap::Hold});
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    ASSERT_TRUE(server.waitForHeld());
    ui.tap("settingsButton");
    ui.tap("decButton");
    ui.tap("decButton");
    ui.tap("doneButton");
    waitForAnswers();
    const int inOneMonth = countOf("detailList");
    // An empty list here would let the comparison at the end pass without proving anything.
    EXPECT_GT(inOneMonth, 0);

    server.release();
    bool isAnswered = false;
    // This unrelated call goes out after the release, and waiting for its answer gives the old one
    // time to arrive. Comparing at once could pass before the late answer had a chance to replace
    // the list.
    RemoteObject probe(destinations::login);
    probe.call(u"forgotPassword"_s, {u"field"_s}, {&ui.stage(), [&](const Value&) { isAnswered = true; }});
    ui.waitUntil([&] { return isAnswered; });
    EXPECT_EQ(countOf("detailList"), inOneMonth);
}

TEST_F(AsYouGo, NotesOpenInFullAndThePagesStay)
{
    auto& inspections = server.world().historyOf(demo::birchStreet.id).inspections;
    inspections.last().details = {
        {.jobTemplateServiceID = demo::cleanCounter.id, .ratingID = u"-1"_s, .notes = u"Closed today"_s}};
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    waitForAnswers();
    EXPECT_EQ(textsOf("ratingChip").first(), text("prompt.NAshort"));

    ui.tap("Closed today");
    EXPECT_FALSE(app().isShowing(routes::asYouGoReport));
    EXPECT_TRUE(ui.shows(demo::cleanCounter.name) && ui.shows("Closed today"));
    ui.back();
    EXPECT_EQ(pageCount(), 2);
    EXPECT_EQ(server.requests(details).size(), 1);
}

TEST_F(AsYouGo, AButtonOfAnEntryThatIsNoLongerShownOpensNothing)
{
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    waitForAnswers();
    auto& view = static_cast<AsYouGoReportView&>(*app().navigator().activeView());
    const int count = view.details()->count();
    callWithGoneRows({
        {"notesButtonClicked", count, [&](int row) { view.notesButtonClicked(row); }},
        {"cameraButtonClicked", count, [&](int row) { view.cameraButtonClicked(row); }},
    });
    EXPECT_TRUE(app().isShowing(routes::asYouGoReport));
}

TEST_F(AsYouGo, SaysWhyThereIsNothingToShow)
{
    server.world().histories[demo::birchStreet.id] = {};
    // With the details held, the message has to come from the averages alone.
    server.arrange(details, {.kind = dev::Mishap::Hold});
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    ui.waitFor(text("air.error.NoDataFoundForDateRange"));
    ui.back();
    ui.back();

    goOffline();
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    ui.waitFor(text("air.prompt.ReportUnavailable"));
    EXPECT_EQ(ui.findAll(text("air.error.ProblemLoadingReport")).size(), 1);
    ui.back();
    ui.back();

    inspection->setCurrentService(nullptr);
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    EXPECT_TRUE(ui.shows(text("air.error.ProblemLoadingReport")));
}

TEST_F(AsYouGo, AWithdrawnLocationFailsTheNextLoad)
{
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    waitForAnswers();
    // The location goes after the first load, so only the reload caused by the changed interval
    // meets its absence. That load fails before a request is sent, which keeps the count at 1.
    appData().setCurrentServiceLocation(nullptr);
    ui.tap("settingsButton");
    ui.tap("incButton");
    ui.tap("doneButton");
    EXPECT_TRUE(ui.shows(text("air.error.ProblemLoadingReport")));
    EXPECT_EQ(server.requests(details).size(), 1);
}

TEST_F(AsYouGo, APictureOpensInFull)
{
    auto& newest = server.world().historyOf(demo::birchStreet.id).inspections.last();
    newest.details = {{.jobTemplateServiceID = demo::cleanCounter.id, .ratingID = u"-1"_s}};
    // The detail names its picture by ID, so the same -1 has to be a key in the inspection's
    // pictures.
    newest.details[0].pictureID = -1;
    newest.pictures.insert(-1, {});
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    waitForAnswers();
    ui.tap("settingsButton");
    // Picture download starts switched off, so one tap turns it on, and the done button loads the
    // report again with it.
    ui.tap("downloadPictures");
    ui.tap("doneButton");
    waitForAnswers();

    ui.tap("cameraButton");
    EXPECT_TRUE(ui.find("fullPicture").property("hasPicture").toBool());
}

TEST_F(AsYouGo, EndsWithoutWarningsTogetherWithTheInspectionAroundIt)
{
    open(routes::inspection({}));
    ui.tap("graphButton");
    ui.waitFor("recentDetail");
    waitForAnswers();
    EXPECT_EQ(pageCount(), 2);
    // Restarts while the report is still open over the inspection, so that both end together.
    restart();
}

TEST_F(TabletAsYouGo, LeavingWithTheSettingsOpenSavesThemAndLoadsNothing)
{
    open(routes::asYouGoReport(AsYouGoSubject::Service));
    waitForAnswers();
    ui.tap("settingsButton");
    ui.tap("downloadPictures");
    // On a tablet, going back leaves the report even with the settings open, where a phone would
    // stay and load again. The settings are still saved, so the test waits for the writes before
    // it reads them from the store.
    ui.back();
    EXPECT_FALSE(app().isShowing(routes::asYouGoReport));
    EXPECT_TRUE(ui.stage().openPopUps().isEmpty());
    waitForWrites();
    EXPECT_TRUE(BaseDAO().loadAsYouGoReportSettings(demo::manager.personID)->downloadPictures());
    EXPECT_EQ(server.requests(details).size(), 1);
}

} // namespace
} // namespace vz::test
