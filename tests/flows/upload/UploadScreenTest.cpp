/*
 * Drives the upload screen by taps, with a server that can be told to fail, hold or answer
 * otherwise, and a clock that moves on command. A test starts an inspection, opens the screen,
 * makes the user's choice and lets the run end. It then compares three views of the outcome: the
 * step rows on screen, the server's world and the finished inspections in the store. The store is
 * read directly, so pending writes have to be waited for before a count can be relied on.
 */
#include "devserver/Paths.h"
#include "features/upload/UploadRun.h"
#include "features/upload/UploadSteps.h"
#include "model/Constants.h"
#include "model/inspection/Inspection.h"
#include "store/InspectionDAO.h"
#include "store/sql/DZDBConnection.h"
#include "support/Faults.h"
#include "support/app/AppFixture.h"

namespace vz::test {
namespace {

using dev::Mishap;
using enum UploadSteps::State;
using testing::ElementsAre;

class UploadScreenTest : public AppFixture {
protected:
    UploadScreenTest() { signIn(demo::field); }

    // The signature gives the pictures step a file to send. A test that wants that step left at
    // Waiting starts its inspection without this helper.
    void finishInspectionAt(const demo::Named& location)
    {
        inspection = startInspection(location);
        inspection->setClientSignaturePaths(u"200 100 M 20 80 L 70 30 "_s);
        open(routes::inspectionUpload());
    }

    // The run can end while its last writes are still pending, so both are waited for, in this
    // order. The rows may still lag behind, since they move on with the clock.
    void waitForTheRunToEnd()
    {
        ui.waitUntil([] { return !UploadRun::current(); });
        waitForWrites();
    }

    // Read from the rows in the order record, pictures, queue, which is the order of every
    // expected list below.
    QList<UploadSteps::State> steps()
    {
        QList<UploadSteps::State> states;
        for (const char* row : {"recordRow", "picturesRow", "queueRow"})
            states.append(UploadSteps::State(ui.find(row).property("status").toInt()));
        return states;
    }

    // Read afresh from the store, so it shows what was written and not what the screen holds.
    static int queuedCount() { return InspectionDAO().loadFinishedInspectionList(demo::field.personID).size(); }

    Ref<Inspection> inspection;
};

// The run is already over when the rows are first read, yet they show Running, Waiting, Waiting.
// One second later the record is Done, and two more finish the pictures. The queue step stays at
// Waiting because nothing else was queued.
TEST_F(UploadScreenTest, AsksBothQuestionsThenShowsAStepASecondHoweverFastTheServerIs)
{
    finishInspectionAt(demo::harborPoint);
    EXPECT_TRUE(ui.shows("unratedSSAPanel"));
    ui.tap("defaultRatingButton");
    EXPECT_TRUE(ui.shows("unratedServicesPanel"));
    ui.tap("notApplicableButton");
    waitForTheRunToEnd();

    EXPECT_THAT(steps(), ElementsAre(Running, Waiting, Waiting));
    ui.advance(1s);
    EXPECT_THAT(steps(), ElementsAre(Done, Running, Waiting));
    // Going back during the upload must not leave the screen: the rows are still found and read
    // afterwards.
    ui.back();
    EXPECT_FALSE(ui.shows("backButton"));
    ui.advance(2s);
    EXPECT_THAT(steps(), ElementsAre(Done, Done, Waiting));

    const auto& fields = server.world().inspections.first().fields;
    EXPECT_EQ(fields[u"unratedSSA"_s], "Default");
    EXPECT_EQ(fields[u"unrated"_s], "NA");
    ui.tap("locationButton");
    EXPECT_TRUE(app().isShowing(routes::serviceLocationDetail));
}

// Three uploads in turn: one without a signature, one that fails and stays queued, and one that
// succeeds and takes the queued one along. Only the last has work for all three steps.
TEST_F(UploadScreenTest, ASuccessShowsOnlyTheStepsThatHadSomethingToDo)
{
    inspection = startInspection(demo::birchStreet);
    open(routes::inspectionUpload());
    ui.tap("partialButton");
    waitForTheRunToEnd();
    ui.advance(5s);
    EXPECT_THAT(steps(), ElementsAre(Done, Waiting, Waiting)) << "no file, nothing queued";
    ui.tap("completionHomeButton");

    // The error is spent on this upload's request; the next one succeeds with no new arrangement.
    server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::HttpError});
    finishInspectionAt(demo::birchStreet);
    ui.tap("partialButton");
    ui.waitFor("errorLabel");
    ui.tap("completionHomeButton");
    waitForWrites();
    ASSERT_EQ(queuedCount(), 1);

    finishInspectionAt(demo::birchStreet);
    ui.tap("partialButton");
    waitForTheRunToEnd();
    ui.advance(10s);
    EXPECT_THAT(steps(), ElementsAre(Done, Done, Done)) << "a signature, and the earlier inspection";
    EXPECT_EQ(queuedCount(), 0);
}

// The tap on the default rating is recorded on the inspection itself, so leaving has to set it
// back to 0.
TEST_F(UploadScreenTest, TheBackButtonWithdrawsTheChoices)
{
    finishInspectionAt(demo::harborPoint);
    ui.tap("defaultRatingButton");

    ui.tap("backButton");

    EXPECT_FALSE(app().isShowing(routes::inspectionUpload));
    EXPECT_EQ(inspection->allUnratedSSAServicesRating(), 0);
}

// A signature that fails leaves the record Done, as it was sent before.
TEST_F(UploadScreenTest, AFailureShowsAtOnceOnItsOwnStep)
{
    struct Case {
        QLatin1StringView path;
        const char* error;
        QList<UploadSteps::State> steps;
    };
    const Case cases[] = {
        {dev::paths::inspectionRecord, "air.prompt.UploadFailed", {Failed, Waiting, Waiting}},
        {dev::paths::inspectionSignature, "air.prompt.PictureUploadFailed", {Done, Failed, Waiting}},
    };
    for (const auto& [path, error, states] : cases) {
        server.arrange(path, {.kind = Mishap::HttpError});
        ui.advance(1s);
        finishInspectionAt(demo::birchStreet);
        ui.tap("partialButton");

        ui.waitFor("errorLabel");
        // Time enough for further steps to show, so the comparison proves that the rows stop at
        // the failure.
        ui.advance(5s);

        EXPECT_EQ(ui.textOf("errorLabel"), text(error));
        EXPECT_EQ(steps(), states) << error;
        ui.tap("completionHomeButton");
        waitForWrites();
    }
    // One from each case: an inspection stays queued even when its record arrived and only the
    // signature failed.
    EXPECT_EQ(queuedCount(), 2);
}

// The held request keeps the upload under way while the user leaves. The count of 1 shows that the
// inspection is queued before the server has answered, and the 0 that the run removes it without
// its screen.
TEST_F(UploadScreenTest, GoingHomeNeitherStopsTheUploadNorTakesItOffTheQueue)
{
    server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::Hold});
    finishInspectionAt(demo::birchStreet);
    ui.tap("partialButton");
    ASSERT_TRUE(server.waitForHeld());

    ui.tap("homeButton");
    EXPECT_EQ(queuedCount(), 1);
    server.release();
    waitForTheRunToEnd();

    EXPECT_TRUE(server.world().inspections.first().isComplete());
    EXPECT_EQ(queuedCount(), 0);
    EXPECT_TRUE(InspectionDAO().loadUnfinishedInspectionList(demo::field.personID).isEmpty());
}

// The count is 1 after both passes: the first keeps its inspection, and the second discards its
// own and leaves the first one's alone.
TEST_F(UploadScreenTest, AfterARefusalBothChoicesLeadOn)
{
    for (const bool keeps : {true, false}) {
        server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::Substitute, .result = u"<FAILURE/>"_s});
        ui.advance(1s);
        finishInspectionAt(demo::birchStreet);
        ui.tap("partialButton");
        ui.waitFor("saveLocallyButton");

        ui.tap(keeps ? "saveLocallyButton" : "discardButton");
        // Discarding asks for confirmation; saving does not.
        if (!keeps)
            ui.tap("okButton");

        waitForWrites();
        EXPECT_TRUE(app().isShowing(routes::serviceLocationDetail));
        EXPECT_FALSE(appData().currentInspection());
        EXPECT_EQ(queuedCount(), 1);
    }
}

TEST_F(UploadScreenTest, OnAFullDiskTheUserIsToldAndReturnsToTheInspection)
{
    finishInspectionAt(demo::birchStreet);
    // Earlier writes must be finished before the disk fills, so that the refused one is the write
    // that the tap asks for.
    waitForWrites();
    {
        const FullDisk disk;
        ui.tap("partialButton");
    }

    EXPECT_EQ(ui.textOf("errorLabel"), text("air.error.InspectionNotStoredForUpload"));
    ui.tap("returnButton");
    EXPECT_EQ(appData().currentInspection(), inspection);
    // The tap had chosen a partial upload; a refused write has to undo that choice on the same
    // inspection.
    EXPECT_FALSE(inspection->partial());
}

// Here the disk fills only after the inspection was stored and its record sent. The upload must
// still deliver the signature and let go of the inspection, though the store takes no more writes.
TEST_F(UploadScreenTest, WhenTheDiskFillsOnTheWayTheUploadStillEnds)
{
    server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::Hold});
    finishInspectionAt(demo::birchStreet);
    ui.tap("partialButton");
    ASSERT_TRUE(server.waitForHeld());
    {
        const FullDisk disk;
        server.release();
        waitForTheRunToEnd();
    }
    ui.advance(3s);

    EXPECT_THAT(steps(), ElementsAre(Done, Done, Waiting)) << "nothing was queued";
    EXPECT_FALSE(appData().currentInspection());
    ASSERT_EQ(server.world().inspections.size(), 1);
    EXPECT_EQ(server.world().inspections.first().signatures.size(), 1);
    ui.tap("locationButton");
    EXPECT_TRUE(app().isShowing(routes::serviceLocationDetail));
}

// Both passes meet the same error when the record has arrived. Returning then decides: with the
// store free again, the inspection leaves the queue and is open once more; with the store still
// held, it stays queued, is closed, and only the way to the location remains.
TEST_F(UploadScreenTest, WhenTheStoreIsHeldOnTheWayOnlyAnInspectionThatIsAutosavedAgainGoesOn)
{
    const QString heldCause = u' ' + text("air.error.WriteRefusedInUse");
    // The pass that lets go comes first and leaves the queue empty, so the 1 expected in the
    // second pass is that pass's own inspection.
    for (const bool staysHeld : {false, true}) {
        SCOPED_TRACE(staysHeld ? "stays held" : "let go");
        server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::Hold});
        ui.advance(1s);
        finishInspectionAt(demo::birchStreet);
        ui.tap("partialButton");
        ASSERT_TRUE(server.waitForHeld());
        // Another program that holds the store while the record is on its way.
        auto other = std::make_optional<DZDBConnection>(
            DatabaseFile{QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)}, DZDBConnection::Mode::KeepJournal);
        ASSERT_FALSE(other->begin());
        server.release();
        ui.waitFor("returnButton");
        EXPECT_EQ(ui.textOf("errorLabel"), text("air.error.InspectionNotQueued") + heldCause);
        if (!staysHeld)
            other.reset();

        ui.tap("returnButton");

        EXPECT_EQ(queuedCount(), staysHeld ? 1 : 0);
        EXPECT_EQ(appData().currentInspection(), staysHeld ? nullptr : inspection);
        EXPECT_EQ(ui.shows("locationButton"), staysHeld);
        if (staysHeld)
            EXPECT_EQ(ui.textOf("errorLabel"), text("air.error.UploadStoppedUnwritten") + heldCause);
    }
}

// The password changes on the server after sign-in, so the refusal comes with the upload. Logging
// out must not cost the user the inspection, which stays queued.
TEST_F(UploadScreenTest, ARejectedUserIsLoggedOutAndTheInspectionWaits)
{
    server.world().account(u"field")->credential = u"changed"_s;
    finishInspectionAt(demo::birchStreet);

    ui.tap("partialButton");

    waitForScreen(routes::logIn);
    EXPECT_EQ(ui.textOf("loginErrorLabel"), text("air.error.UserInformationChanged"));
    EXPECT_EQ(queuedCount(), 1);
}

} // namespace
} // namespace vz::test
