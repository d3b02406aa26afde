/*
 * Follows the list of past inspections from the report menu through loading, downloading, reading
 * offline and refreshing. Each test starts on the menu for one location, whose history on the
 * server can be cut or edited before the list is opened. What the user sees is then compared with
 * the arguments of the calls and with what the store holds. Because the store is written in the
 * background, the helpers wait for writes as well as for answers.
 */
#include "ReportsFixture.h"
#include "devserver/Paths.h"
#include "model/Constants.h"
#include "model/reports/PastInspection.h"
#include "store/InspectionDAO.h"

namespace vz::test {
namespace {

using dev::Mishap;

const QString listCall = u"getPastInspectionsV2"_s;
const QString detailsCall = u"getInspectionDetailsAndQuestions"_s;

class PastInspections : public ReportsFixture {
protected:
    explicit PastInspections(FormFactor formFactor = FormFactor::Phone) : ReportsFixture(formFactor) { openMenu(); }

    void openMenu()
    {
        startInspection(demo::harborPoint);
        open(routes::reports());
    }

    void openList()
    {
        ui.tap("pastInspectionsButton");
        waitForScreen(routes::pastInspections);
        waitForAnswer();
    }

    void waitForAnswer()
    {
        // The list has separate flags for its first load and for further pages, and both must be
        // down. Only then are the writes awaited, so that stored() reads the finished result.
        ui.waitUntil(
            [this] { return !list().property("opening").toBool() && !list().property("loadingMore").toBool(); });
        waitForWrites();
        ui.settle();
    }

    void downloadFirst()
    {
        // A tap downloads a row that is not yet stored but opens one that is, so the first row
        // must not be downloaded yet. The wait also ends at once if another row already shows the
        // glyph.
        ui.tap("inspectionRow");
        ui.waitFor("downloadedGlyph");
    }

    void loadMore()
    {
        // The row that loads more stands at the end of the list, so the view has to be moved there
        // before it can be tapped.
        QMetaObject::invokeMethod(&rows(), "positionViewAtEnd");
        ui.settle();
        ui.tap("loadMoreRow");
        waitForAnswer();
    }

    void dismiss(const char* errorKey)
    {
        ui.waitFor(text(errorKey));
        ui.back();
    }

    View& list() { return *View::of(&ui.find("inspectionList")); }
    QQuickItem& rows() { return *ui.find("inspectionList").property("list").value<QQuickItem*>(); }
    auto& history() { return server.world().historyOf(demo::harborPoint.id).inspections; }
    int askedCount() { return lastArguments(listCall).back().to<int>(); }
    static auto stored() { return InspectionDAO().loadPastInspectionsByServiceLocationID(demo::harborPoint.id, true); }
};

class PastInspectionsOnTablet : public PastInspections {
protected:
    PastInspectionsOnTablet() : PastInspections(FormFactor::Tablet) {}
};

TEST_F(PastInspections, ADownloadedOneIsReadOfflineAfterARestartWithItsPictures)
{
    auto& newest = history().last();
    newest.details[0].notes = u"Smudges on the door"_s;
    newest.details[0].pictureID = -1;
    newest.pictures.insert(-1, {});
    const int lineCount = int(newest.details.size());
    ui.tap("makePicturesAvailableOffline");
    openList();
    downloadFirst();
    ui.back();
    openList(); // A fresh list keeps what was downloaded.

    goOffline();
    restart();
    ui.waitUntil([] { return appData().currentUser() != nullptr; });
    openMenu();
    openList();
    // The second row was never downloaded, so offline it can only fail, and the spinner must go
    // away again.
    ui.tap(*ui.findAll("inspectionRow").at(1));
    dismiss("air.error.ProblemDownloadingInspection");
    EXPECT_FALSE(ui.shows("downloadSpinner"));

    ui.tap("inspectionRow");
    ui.tap(text("prompt.VerivezevSignature"));
    EXPECT_TRUE(ui.find("fullPicture").property("hasPicture").toBool());
    EXPECT_FALSE(ui.shows("tabBar"));
    ui.back();

    ui.tap("servicesTab");
    EXPECT_EQ(countOf("detailList"), lineCount);
    ui.tap("lineRow");
    EXPECT_TRUE(ui.shows("Smudges on the door"));
    EXPECT_TRUE(ui.find("thumbnail").property("hasPicture").toBool());
    ui.back();
    ui.tap("questionsTab");
    EXPECT_GT(countOf("answerCards"), 0);
    ui.back();
    EXPECT_TRUE(app().isShowing(routes::pastInspections));
}

TEST_F(PastInspections, APictureThatIsNotStoredComesFromTheServerInTheUsersName)
{
    openList();
    downloadFirst();
    ui.tap("inspectionRow");

    ui.waitUntil([this] { return ui.findAll("thumbnail").last()->property("hasPicture").toBool(); });
    EXPECT_EQ(server.requests(dev::paths::pastPicture).last().form.fields.value(u"personID"_s), demo::manager.personID);
    EXPECT_EQ(ui.findAll("thumbnail").last()->width(), 150);
}

TEST_F(PastInspectionsOnTablet, GrowPageByPageInPlaceUntilNothingNewComes)
{
    history() = history().last(60);
    openList();
    EXPECT_EQ(lastArguments(listCall), (std::vector<Value>{demo::harborPoint.id, true, true, false, 50}));

    loadMore();
    // The list asks for the rows it has plus 50: 50 + 50 = 100 now, and 60 + 50 = 110 the next
    // time. The server holds 60, so the second request brings nothing new and the row for loading
    // more disappears.
    EXPECT_EQ(askedCount(), 100);
    EXPECT_EQ(rows().property("count"), 60);
    const double position = rows().property("position").toDouble();
    EXPECT_GT(position, 40 * 48);
    downloadFirst();
    // Marking a row as downloaded must not throw the view back to the top; a shift of up to 200 is
    // accepted.
    EXPECT_NEAR(rows().property("position").toDouble(), position, 200);

    loadMore();
    EXPECT_EQ(askedCount(), 110);
    EXPECT_FALSE(ui.shows("loadMoreRow"));
}

TEST_F(PastInspections, OnlyAWellFormedAnswerReplacesWhatIsStored)
{
    history() = history().last(3);
    openList();
    downloadFirst();

    // No value, a bare text, a list holding a number and a list holding an object without fields:
    // none of these may replace the stored rows.
    for (const Value& answer :
         {Value(), Value(u"busy"_s), Value(List<Value>{7}), Value(List<Value>{Object::create({})})}) {
        ui.back();
        server.arrange(listCall, {.kind = Mishap::Substitute, .result = answer});
        openList();
        // With rows in the store, opening asks for as many as are stored, here 3, instead of the
        // 50 of a first load.
        EXPECT_EQ(askedCount(), 3);
        ASSERT_EQ(stored().size(), 3);
        EXPECT_FALSE(stored().first()->details().isEmpty());
    }

    server.arrange(detailsCall, {.kind = Mishap::Substitute});
    ui.tap(*ui.findAll("inspectionRow").at(1));
    dismiss("air.error.ProblemDownloadingInspection");
    EXPECT_FALSE(stored().at(1)->loaded());

    // An empty history is a proper answer, unlike those above, so this refresh does clear the
    // store.
    history().clear();
    ui.drag("inspectionList", {0, 250});
    ui.waitFor("errorText");
    waitForWrites();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(ui.shows("loadMoreRow"));
}

TEST_F(PastInspections, ARefreshKeepsTheSignaturesThatAreStored)
{
    history() = history().last(3);
    ui.tap("makePicturesAvailableOffline");
    openList();
    const auto signatures = [] {
        QStringList paths;
        for (const auto& inspection : stored())
            paths << inspection->verivezevSignaturePath() << inspection->clientSignaturePath();
        return paths;
    };
    const QStringList before = signatures();
    // Shows that the paths point into the app's own storage before the refresh; otherwise equal
    // paths would not prove that stored files were kept.
    ASSERT_TRUE(before.first().contains(Constants::APP_STORAGE));

    ui.drag("inspectionList", {0, 250});
    ui.waitUntil([this] { return !ui.find("inspectionList").property("loading").toBool(); });
    waitForWrites();
    EXPECT_EQ(signatures(), before);
}

TEST_F(PastInspections, ChangedSettingsHaveThemDownloadedAgain)
{
    history() = history().last(3);
    openList();
    downloadFirst();
    ui.back();
    ui.tap("makePicturesAvailableOffline");
    openList();

    // After the change the list starts over with 50 instead of asking for the 3 that were stored,
    // and the earlier download no longer counts.
    EXPECT_EQ(askedCount(), 50);
    EXPECT_FALSE(ui.shows("downloadedGlyph"));
    downloadFirst();
    EXPECT_EQ(lastArguments(detailsCall).back(), Value(true));
}

TEST_F(PastInspections, AWithdrawnLocationLeavesAnOpenListWorkingAndANewOneAsksForNothing)
{
    history() = history().last(3);
    openList();
    appData().setCurrentServiceLocation(nullptr);
    // The open list goes on with the location it was opened for, so downloading and loading more
    // still work. They account for the 2 list requests counted below, together with the opening.
    downloadFirst();
    loadMore();
    EXPECT_EQ(lastArguments(listCall).front(), Value(demo::harborPoint.id));
    ui.back();

    openList();
    dismiss("air.error.ProblemLoadingPastInspections");
    EXPECT_EQ(server.requests(listCall).size(), 2);
    EXPECT_EQ(stored().size(), 3);
    ui.back();

    ui.tap("topTenButton");
    waitForScreen(routes::topTen);
}

TEST_F(PastInspections, AnAnswerThatComesAfterLeavingIsDropped)
{
    server.arrange(listCall, {.kind = Mishap::Hold});
    // Taps the button directly, because openList() would wait for the answer that is being held.
    ui.tap("pastInspectionsButton");
    ASSERT_TRUE(server.waitForHeld());
    ui.settle();
    ui.back();
    server.release();

    // The second opening fails on purpose, so that any stored row could only have come from the
    // dropped answer.
    server.arrange(listCall, {.kind = Mishap::Fault});
    openList();
    EXPECT_TRUE(ui.shows(text("air.error.ProblemLoadingPastInspections")));
    EXPECT_TRUE(stored().isEmpty());
}

} // namespace
} // namespace vz::test
