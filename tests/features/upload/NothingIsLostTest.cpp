/*
 * Breaks an upload at a chosen request in a chosen way, restarts everything, and expects the next
 * upload to leave one complete inspection on the server and nothing on the device. The five steps
 * and nine faults are combined into 45 tests. A test saves or uploads a finished inspection under
 * the fault, then drops the state held in memory and uploads the queue, so the second try depends
 * on what was stored. For the faults that kill the process, the upload runs in a second copy of
 * the test program.
 */
#include "UploadFixture.h"

#include "devserver/Paths.h"
#include "platform/Settings.h"
#include "platform/storage/PersistenceStore.h"
#include "store/InspectionDAO.h"

#include <QCoreApplication>
#include <QProcess>

namespace vz::test {
namespace {

using namespace dev;
using testing::IsEmpty;

// Names the request to be hit: the one to this path after skip others have passed. With two
// pictures and two signatures, a skip of 1 means the last.
struct Step {
    const char* name;
    QLatin1StringView path;
    int skip;
};

constexpr Step steps[] = {
    {"Record", paths::inspectionRecord, 0},           {"FirstPicture", paths::inspectionPicture, 0},
    {"LastPicture", paths::inspectionPicture, 1},     {"FirstSignature", paths::inspectionSignature, 0},
    {"LastSignature", paths::inspectionSignature, 1},
};

// What happens on top of the arranged mishap, for faults that a single bad answer cannot express.
enum class Then { Nothing, ServerStops, TimePasses, ProcessIsKilled };

struct Fault {
    const char* name;
    Mishap::Kind kind;
    // True if the server has done the work and just its answer is lost. The device cannot tell
    // this from the opposite case, so sending again must not create a second inspection.
    bool afterActing;
    Then then = Then::Nothing;
};

constexpr Fault faults[] = {
    {"Refused", Mishap::Hold, false, Then::ServerStops},
    {"CutBeforeTheServerActed", Mishap::Drop, false},
    {"CutAfterTheServerActed", Mishap::Drop, true},
    {"TimedOut", Mishap::Hold, true, Then::TimePasses},
    {"Http500", Mishap::HttpError, false},
    {"Garbled", Mishap::Garble, true},
    {"AnsweredByAPageInstead", Mishap::Garble, false},
    {"KilledBeforeTheServerActed", Mishap::Hold, false, Then::ProcessIsKilled},
    {"KilledAfterTheServerActed", Mishap::Hold, true, Then::ProcessIsKilled},
};

class NothingIsLostTest : public UploadFixture, public testing::WithParamInterface<std::tuple<Step, Fault>> {
protected:
    void uploadInto(const Step& step, const Fault& fault, const Ref<Inspection>& inspection)
    {
        // The mishap has to be in place before the first request leaves.
        server.arrange(step.path, {.kind = fault.kind, .afterActing = fault.afterActing, .skip = step.skip});
        if (fault.then == Then::ProcessIsKilled)
            return uploadInAnotherProcessAndKillIt(inspection);
        if (fault.then == Then::ServerStops)
            stopServerBefore(step);

        manager.uploadFinishedInspection(inspection);
        if (fault.then == Then::TimePasses) {
            // Time may move only once the request is waiting at the server; moved earlier, it
            // would pass before there was anything to time out.
            ASSERT_TRUE(waitFor([&] { return server.heldCount() == 1; }));
            clock.advance(60s);
        }
        waitForEnding();
    }

    /// The files all start together, so for any of them that is as soon as the record has been answered.
    void stopServerBefore(const Step& step)
    {
        if (step.path == paths::inspectionRecord)
            server.stop();
        QObject::connect(&manager, &InspectionUploadManager::progressEvent, &receiver, [this](UploadProgress code) {
            if (code == UploadProgress::uploadingPictures)
                server.stop();
        });
    }

    void uploadInAnotherProcessAndKillIt(const Ref<Inspection>& inspection)
    {
        // The other process shares no memory with this one and finds the inspection by its id in
        // the store.
        ASSERT_TRUE(InspectionDAO().saveInspection(inspection));
        QProcess process;
        process.start(QCoreApplication::applicationFilePath(),
                      {u"--gtest_also_run_disabled_tests"_s, u"--gtest_filter=*UploadsUntilKilled"_s, device.dataFolder,
                       server.url().toString(), inspection->id()});
        // A held request marks the exact point to strike: before or after the server acted, but
        // before it answered.
        EXPECT_TRUE(waitFor([&] { return server.heldCount() == 1; }));
        // The process gets no chance to tidy up. Waiting for its end makes sure that it no longer
        // uses the store when that is opened again.
        process.kill();
        process.waitForFinished();
    }

    void restartEverything()
    {
        // Kept aside because clearing the data also drops the user, whom the next upload needs.
        const auto user = data.currentUser();
        data.clearAllData();
        server.stop();
        // A mishap that was not used up would otherwise hit the second upload.
        server.clearMishaps();
        restartStore();
        clock.advance(1h);
        ASSERT_TRUE(server.start());
        data.setCurrentUser(user);
    }
};

TEST_P(NothingIsLostTest, TheNextUploadCompletesIt)
{
    const auto& [step, fault] = GetParam();
    const auto inspection = finishInspection(2);

    uploadInto(step, fault, inspection);
    restartEverything();

    ASSERT_EQ(uploadQueue(), UploadProgress::uploadComplete);
    // Where the record had already arrived in the first try, sending it again must not add a
    // second inspection.
    ASSERT_EQ(uploaded().size(), 1);
    const UploadedInspection& arrived = uploaded().first();
    EXPECT_TRUE(arrived.isComplete());
    EXPECT_EQ(arrived.details.size(), 7);
    EXPECT_EQ(arrived.pictures[-6].bytes, "picture 0");
    EXPECT_EQ(arrived.pictures[-7].bytes, "picture 1");
    EXPECT_EQ(arrived.signatures.size(), 2);

    // The device lets go of its row, its stored entry and its image files once all has arrived.
    EXPECT_EQ(countRows(u"inspection"_s), 0);
    EXPECT_FALSE(PersistenceStore::current().contains("insp"_L1 + inspection->id()));
    EXPECT_THAT(filesIn(u"images"_s), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Upload, NothingIsLostTest,
                         testing::Combine(testing::ValuesIn(steps), testing::ValuesIn(faults)), [](const auto& info) {
                             // Joins both names into one such as RecordRefused. GoogleTest
                             // requires these names to be unique and free of spaces and
                             // punctuation.
                             return std::string(std::get<Step>(info.param).name) + std::get<Fault>(info.param).name;
                         });

using DoomedProcess = UploadFixture;

// No test of its own, but the process that those above start and kill.
TEST_F(DoomedProcess, DISABLED_UploadsUntilKilled)
{
    const QStringList arguments = QCoreApplication::arguments();
    // The fixture has set up a store of its own by now, so the folder is changed first and the
    // store then reopened on the data of the parent process.
    device.dataFolder = arguments[1];
    restartStore();
    Settings::setCurrent({.serverUrl = QUrl(arguments[2])});
    data.setCurrentInspection(InspectionDAO().loadInspection(arguments[3]));
    // The server holds one of these requests, and the parent ends the process there.
    upload(data.currentInspection());
}

} // namespace
} // namespace vz::test
