/*
 * Runs the upload manager against the development server and checks three things after each run:
 * the code it ended with, what the server received, and what is still queued, saved or on the
 * device. Tests usually arrange a mishap for a path first, then upload, and often upload the queue
 * once more to show that the inspection was only delayed. Where something must happen in the
 * middle of a run, the server holds a request, the test changes the surroundings, and releasing
 * the request lets the run go on.
 */
#include "UploadFixture.h"

#include "devserver/Paths.h"
#include "features/upload/UploadMessages.h"
#include "features/upload/UploadRun.h"
#include "model/Constants.h"
#include "platform/Settings.h"
#include "platform/storage/PersistenceStore.h"
#include "store/InspectionDAO.h"
#include "store/inspections/Snapshot.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/DZDBConnection.h"
#include "support/Faults.h"
#include "support/ResidentGrowth.h"
#include "support/UntrustedServer.h"
#include "ui/theme/Texts.h"

#include <QDir>
#include <QImage>

namespace vz::test {
namespace {

using namespace dev;
using enum UploadProgress;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using namespace std::chrono_literals;

class UploadManagerTest : public UploadFixture {
protected:
    // Returns once the server holds the request for the path, so the caller can act in the middle
    // of a run and then release it. The fatal assertion leaves only this helper; the calling test
    // would go on.
    void startHeldUpload(const Ref<Inspection>& inspection, const QString& path = paths::inspectionRecord)
    {
        server.arrange(path, {.kind = Mishap::Hold});
        manager.uploadFinishedInspection(inspection);
        ASSERT_TRUE(waitFor([&] { return server.heldCount() == 1; }));
    }

    void answerRecordWith(const QString& body)
    {
        server.arrange(paths::inspectionRecord, {.kind = Mishap::Substitute, .result = body});
    }

    static QByteArray readFile(const QString& path)
    {
        // A file that cannot be opened reads as empty, so a comparison with its expected bytes
        // fails instead of the read.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static auto uid(const Ref<Inspection>& inspection) { return Field(&UploadedInspection::uid, inspection->UID()); }
};

// The new inspection accounts for the first two codes, uploadCompleteUploadingFinished leads over
// to the queue, and each queued inspection adds uploadingFinished and two
// uploadingFinishedUnconfirmed, although it has no pictures. With the final uploadComplete that
// makes ten. The last record at the server is therefore a queued one, and its signature and fields
// are the ones examined.
TEST_F(UploadManagerTest, SendsTheNewInspectionThenTheQueueOldestFirst)
{
    const auto oldest = queueInspection();
    const auto older = queueInspection();
    const auto inspection = finishInspection();

    upload(inspection);

    EXPECT_THAT(reports,
                ElementsAre(uploadingNew, uploadingPictures, uploadCompleteUploadingFinished, uploadingFinished,
                            uploadingFinishedUnconfirmed, uploadingFinishedUnconfirmed, uploadingFinished,
                            uploadingFinishedUnconfirmed, uploadingFinishedUnconfirmed, uploadComplete));
    ASSERT_THAT(uploaded(), ElementsAre(uid(inspection), uid(oldest), uid(older)));
    EXPECT_EQ(uploaded().last().fields[u"hasClientSignature"_s], "true");
    EXPECT_EQ(QImage::fromData(uploaded().last().signatures[2].bytes).size(), QSize(200, 100));
    EXPECT_FALSE(data.currentInspection());
    EXPECT_THAT(queued(), IsEmpty());
}

// With skip at 1 the first record gets through and the second meets the mishap. The run stops
// there: two record requests, the third inspection never tried, and both remaining ones listed
// newest first. The next upload then empties the queue, and the requests are forgotten so that the
// second case counts from zero again.
TEST_F(UploadManagerTest, AQueueThatStopsHalfwayKeepsWhatIsLeftQueued)
{
    const std::pair<Mishap, UploadProgress> cases[] = {
        {{.kind = Mishap::HttpError, .skip = 1}, failureUploadingFinishedUnfinished},
        {{.kind = Mishap::Substitute, .skip = 1, .result = u"<FAILURE/>"_s}, userPermissionsChanged},
    };
    for (const auto& [mishap, ending] : cases) {
        const auto first = queueInspection();
        const auto second = queueInspection(1);
        const auto third = queueInspection();
        server.arrange(paths::inspectionRecord, mishap);

        EXPECT_EQ(uploadQueue(), ending);

        EXPECT_THAT(queued(), ElementsAre(third->UID(), second->UID()));
        EXPECT_THAT(server.requests(paths::inspectionRecord), testing::SizeIs(2));
        EXPECT_EQ(uploaded().last().uid, first->UID());
        EXPECT_EQ(uploadQueue(), uploadComplete);
        server.forgetRequests();
    }
}

// The flag is true for an answer about required ratings and false for one about services. A rating
// of 7 is no valid answer and leaves the first question open; DEFAULT_RATING settles it and brings
// up the second, which NA_RATING settles. PARTIAL_INSPECTION then comes too late, so the record
// says partial=false and is received once.
TEST_F(UploadManagerTest, AsksAboutRequiredRatingsThenServicesAndTakesASecondTapForNothing)
{
    const auto inspection = startInspection();
    const auto required = make<SSATemplate>();
    required->details().append(make<SSADetail>());
    inspection->setSsaTemplates({required});
    QStringList questions;
    QObject::connect(&manager, &InspectionUploadManager::needsUnratedSSA, [&] { questions << u"required"_s; });
    QObject::connect(&manager, &InspectionUploadManager::needsUnratedServices, [&] { questions << u"services"_s; });

    manager.uploadFinishedInspection(inspection);
    manager.setUnratedRating(7, true);
    manager.setUnratedRating(Constants::DEFAULT_RATING, true);
    manager.setUnratedRating(Constants::NA_RATING, false);
    manager.setUnratedRating(Constants::PARTIAL_INSPECTION, false);

    EXPECT_EQ(waitForEnding(), uploadComplete);
    EXPECT_THAT(questions, ElementsAre("required", "services"));
    ASSERT_THAT(uploaded(), ElementsAre(Field(&UploadedInspection::timesReceived, 1)));
    EXPECT_EQ(uploaded().first().fields[u"unratedSSA"_s], "Default");
    EXPECT_EQ(uploaded().first().fields[u"partial"_s], "false");
}

// Of seven pictures five are held at first. Releasing one makes room for the sixth, which brings
// the held count back to five and the requests to six, while the seventh still waits. Signatures
// come after the pictures, so none has been requested yet.
TEST_F(UploadManagerTest, SendsFiveFilesAtATime)
{
    server.arrange(paths::inspectionPicture, {.kind = Mishap::Hold, .times = Mishap::always});
    manager.uploadFinishedInspection(finishInspection(7));
    ASSERT_TRUE(waitFor([&] { return server.heldCount() == 5; }));

    server.release(1);

    ASSERT_TRUE(waitFor([&] { return server.heldCount() == 5; }));
    EXPECT_EQ(server.requests(paths::inspectionPicture).size(), 6);
    EXPECT_THAT(server.requests(paths::inspectionSignature), IsEmpty());
}

// As when an earlier attempt's last pictures arrive only now, and are deleted.
TEST_F(UploadManagerTest, APictureThatIsGoneByItsTurnIsPassedOver)
{
    // Only the first five picture requests are held; a later one would be answered at once.
    server.arrange(paths::inspectionPicture, {.kind = Mishap::Hold, .times = 5});
    const auto inspection = finishInspection(7);
    manager.uploadFinishedInspection(inspection);
    ASSERT_TRUE(waitFor([&] { return server.heldCount() == 5; }));

    // The last two of the seven pictures still wait behind the five held ones, so their files
    // vanish before they are read. Five picture requests in all show that neither was sent, and
    // two signature requests show that the run went on.
    for (const auto& detail : inspection->serviceList().last()->details().toQList().last(2))
        ASSERT_TRUE(QFile::remove(PictureUtils::resolvePicturePath(detail->imageURL())));
    server.release();

    EXPECT_EQ(waitForEnding(), uploadComplete);
    EXPECT_EQ(server.requests(paths::inspectionPicture).size(), 5);
    EXPECT_EQ(server.requests(paths::inspectionSignature).size(), 2);
}

// The manager is a temporary that is destroyed at the end of its statement, while the run it
// started goes on. No report can announce the ending then, so the test waits until
// UploadRun::current() is empty. The two files left in the images folder are the pictures of the
// second inspection, which must stay current and untouched when the first one is completed.
TEST_F(UploadManagerTest, ARunOutlivesItsOwnerAndLeavesTheNextInspectionAlone)
{
    const auto first = finishInspection();
    server.arrange(paths::inspectionRecord, {.kind = Mishap::Hold});
    InspectionUploadManager().uploadFinishedInspection(first);
    ASSERT_TRUE(waitFor([&] { return server.heldCount() == 1; }));
    const auto second = finishInspection();
    EXPECT_TRUE(UploadRun::isSending(first->id()));
    EXPECT_EQ(uploadQueue(), otherUploadsInProgress);

    server.release();

    ASSERT_TRUE(waitFor([] { return !UploadRun::current(); }));
    waitForWrites();
    ASSERT_THAT(uploaded(), ElementsAre(uid(first)));
    EXPECT_EQ(uploaded().first().pictures.size(), 2);
    EXPECT_EQ(data.currentInspection(), second);
    EXPECT_EQ(filesIn(u"images"_s).size(), 2);
}

// The second manager reports into the same list as the first, so the last code there is its
// refusal. The first inspection is listed as queued while its record is still held, which shows
// that it enters the queue before the server has answered.
TEST_F(UploadManagerTest, AnInspectionFinishedDuringARunIsQueued)
{
    const auto first = finishInspection();
    startHeldUpload(first);
    const auto second = finishInspection();
    InspectionUploadManager other;
    QObject::connect(&other, &InspectionUploadManager::progressEvent, [&](UploadProgress code) { reports << code; });

    other.uploadFinishedInspection(second);

    EXPECT_EQ(reports.last(), otherUploadsInProgress);
    EXPECT_THAT(queued(), ElementsAre(second->UID(), first->UID()));
    EXPECT_FALSE(data.currentInspection());
}

// An id of 0 and a missing id both count as invalid, while FAILURE decides the ending even when a
// usable id, here 5, comes with it. Each substituted answer serves one request, so the upload
// after the loop meets the real server and completes.
TEST_F(UploadManagerTest, AnAnswerWithoutAValidIdLeavesItQueuedForAnotherTry)
{
    const std::pair<QString, UploadProgress> cases[] = {
        {u"<SUCCESS><inspectionID>0</inspectionID></SUCCESS>"_s, invalidID},
        {u"<SUCCESS/>"_s, invalidID},
        {u""_s, invalidID},
        {u"<FAILURE><inspectionID>5</inspectionID></FAILURE>"_s, userPermissionsChanged},
    };
    const auto inspection = queueInspection(1);
    for (const auto& [body, ending] : cases) {
        answerRecordWith(body);
        EXPECT_EQ(uploadQueue(), ending) << qPrintable(body);
        EXPECT_THAT(queued(), ElementsAre(inspection->UID()));
    }
    EXPECT_EQ(uploadQueue(), uploadComplete);
}

// A refused new inspection is listed as saved, not queued, and stays current until the user
// decides. The first is moved to the queue by saveInspectionLocally, the second is removed by
// discardInspection, so at the end only the first is queued and nothing is saved.
TEST_F(UploadManagerTest, ARefusedInspectionStaysInProgressUntilTheUserQueuesOrDiscardsIt)
{
    answerRecordWith(u"<FAILURE/>"_s);
    const auto kept = finishInspection();
    EXPECT_EQ(upload(kept), userPermissionsChangedNewUpload);
    EXPECT_EQ(data.currentInspection(), kept);
    EXPECT_THAT(saved(), ElementsAre(kept->UID()));
    EXPECT_TRUE(manager.saveInspectionLocally());

    answerRecordWith(u"<FAILURE/>"_s);
    upload(finishInspection());
    manager.discardInspection();

    waitForWrites();
    EXPECT_FALSE(data.currentInspection());
    EXPECT_THAT(queued(), ElementsAre(kept->UID()));
    EXPECT_THAT(saved(), IsEmpty());
}

// The same shortage has two outcomes depending on when it begins. Before the inspection is queued,
// the run ends with saveFailed and not one request. In the second part the disk has room until the
// record request is held, so the inspection is already queued when space runs out, and the run
// completes. The reports are cleared in between because the earlier saveFailed would otherwise
// pass for the new ending.
TEST_F(UploadManagerTest, OnAFullDiskNothingIsSentOrClosedUntilItIsQueued)
{
    const auto inspection = finishInspection();
    {
        const FullDisk disk;
        EXPECT_EQ(upload(inspection), saveFailed);
    }
    EXPECT_THAT(server.requests(), IsEmpty());

    // Once queued it goes on: the upload is what frees space, and the server knows the record again by its UID.
    reports.clear();
    startHeldUpload(inspection);
    {
        const FullDisk disk;
        server.release();
        EXPECT_EQ(waitForEnding(), uploadComplete);
    }
    EXPECT_EQ(uploaded().first().pictures.size(), 2);
    EXPECT_FALSE(data.currentInspection());
}

TEST_F(UploadManagerTest, ASignatureThatCannotBeWrittenFailsTheRun)
{
    // No pictures, because rmdir removes only an empty folder. A plain file then takes the
    // folder's name, and opening it for writing would fail if the folder were still there.
    const auto inspection = finishInspection(0);
    QDir(device.dataFolder).rmdir(u"images"_s);
    QFile obstacle(device.dataFolder + "/images"_L1);
    ASSERT_TRUE(obstacle.open(QIODevice::WriteOnly));

    // The signatures are the first files this run has to write, so the fault shows there. By then
    // the inspection has been queued, and it remains so.
    EXPECT_EQ(upload(inspection), notWritten);
    EXPECT_EQ(manager.writeFault(), StorageFault::NotAFolder) << "a file in the way is no lack of space";
    EXPECT_EQ(messageFor(notWritten, manager.writeFault()), Texts::get(u"air.error.UploadStoppedUnwritten"_s) + u' '
                                                                + Texts::get(u"air.error.WriteRefusedNotAFolder"_s));
    EXPECT_THAT(queued(), ElementsAre(inspection->UID()));
}

// The message depends on the fault: a full disk has a text of its own, while a store in use gets
// the general sentence and the cause, joined by a space. In both cases the run ends before a
// record is requested.
TEST_F(UploadManagerTest, AnInspectionThatCannotBeQueuedNamesTheCause)
{
    const QString held =
        Texts::get(u"air.error.InspectionNotQueued"_s) + u' ' + Texts::get(u"air.error.WriteRefusedInUse"_s);
    const std::tuple<const char*, StorageFault, QString> cases[] = {
        {"full disk", StorageFault::OutOfSpace, Texts::get(u"air.error.InspectionNotStoredForUpload"_s)},
        {"store held by another", StorageFault::InUse, held},
    };
    restartStore(100ms);
    for (const auto& [name, fault, message] : cases) {
        SCOPED_TRACE(name);
        const auto inspection = finishInspection(0);
        UploadProgress ending{};
        if (fault == StorageFault::OutOfSpace) {
            const FullDisk disk;
            ending = upload(inspection);
        } else {
            // A second connection to the same database file begins a transaction and keeps it open
            // while the upload tries to save. It goes out of scope with this block, so the store
            // is free again afterwards.
            DZDBConnection other({QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH)},
                                 DZDBConnection::Mode::KeepJournal);
            ASSERT_FALSE(other.begin());
            ending = upload(inspection);
        }
        EXPECT_EQ(ending, saveFailed);
        EXPECT_EQ(manager.writeFault(), fault);
        EXPECT_EQ(messageFor(ending, manager.writeFault()), message);
        EXPECT_THAT(server.requests(paths::inspectionRecord), IsEmpty());
        // The inspection could not be queued and is still current, so it is put aside before the
        // next case.
        data.setCurrentInspection(nullptr);
    }
}

// In the first part space runs out while the record is held. The run reaches its end but cannot
// delete the inspection from the device, so the next run sends it again. The server matches it by
// UID and keeps one record, received twice, and this time the snapshot is removed.
TEST_F(UploadManagerTest, WhenTheDiskFillsTheQueueStillGoesAndTheNextRunFinishesIt)
{
    const auto waiting = queueInspection(1);
    server.arrange(paths::inspectionRecord, {.kind = Mishap::Hold});
    manager.uploadFinishedInspections();
    ASSERT_TRUE(waitFor([&] { return server.heldCount() == 1; }));
    {
        const FullDisk disk;
        server.release();
        EXPECT_EQ(waitForEnding(), uploadComplete) << "its id could not be stored, and need not be";
    }
    ASSERT_EQ(uploaded().size(), 1);
    EXPECT_EQ(uploaded().first().pictures.size(), 1);
    EXPECT_EQ(uploaded().first().signatures.size(), 2) << "made in memory where no file can be written";
    EXPECT_EQ(uploadQueue(), uploadComplete) << "what the full disk kept from being deleted";
    ASSERT_EQ(uploaded().size(), 1) << "the server knows the record again";
    EXPECT_EQ(uploaded().first().timesReceived, 2);
    EXPECT_THAT(queued(), IsEmpty());
    EXPECT_FALSE(snapshot::exists(waiting->id()));

    // Nothing is rated and no question about it was answered, so this inspection cannot be sent
    // and belongs among the saved ones. Moving it there needs a write, which the full disk
    // refuses; the run ends with notWritten and the inspection keeps its place in the queue.
    const auto undecided = startInspection();
    undecided->setCompletedDate(clock.now());
    ASSERT_TRUE(InspectionDAO().saveInspection(undecided, true));
    data.setCurrentInspection(nullptr);
    {
        const FullDisk disk;
        EXPECT_EQ(uploadQueue(), notWritten) << "it could not be listed as saved";
        EXPECT_EQ(manager.writeFault(), StorageFault::OutOfSpace);
    }
    EXPECT_THAT(queued(), ElementsAre(undecided->UID()));
}

// As when a captive portal or a proxy answers in the server's place, which never sees the file.
TEST_F(UploadManagerTest, AFileCountsAsStoredOnlyWhenTheServerItselfSaysSo)
{
    const QString page = u"<html><body><p>Sign in to the guest network</p></body></html>"_s;
    // The mishaps strike at each stage in turn: the record, a picture, a signature. With skip at 1
    // the first picture is properly accepted and only the second gets the page, so the run fails
    // with one picture at the server.
    const std::tuple<QLatin1StringView, Mishap, UploadProgress> cases[] = {
        {paths::inspectionRecord, {.kind = Mishap::Garble}, uploadFailed},
        {paths::inspectionRecord, {.kind = Mishap::Substitute, .result = page}, uploadFailed},
        {paths::inspectionPicture, {.kind = Mishap::Garble}, pictureUploadFailed},
        {paths::inspectionPicture, {.kind = Mishap::Substitute, .skip = 1, .result = page}, pictureUploadFailed},
        {paths::inspectionSignature, {.kind = Mishap::Garble}, pictureUploadFailed},
    };
    for (const auto& [path, mishap, ending] : cases) {
        SCOPED_TRACE(path.data());
        const auto inspection = finishInspection(2);
        server.arrange(path, mishap);

        EXPECT_EQ(upload(inspection), ending);
        EXPECT_THAT(queued(), ElementsAre(inspection->UID()));
        // Looks the record up afresh on each call, because the server's list grows with every case
        // and the record may not have arrived yet, in which case the result is empty.
        const auto stored = [&] {
            const auto found = std::ranges::find(uploaded(), inspection->UID(), &UploadedInspection::uid);
            return found == uploaded().end() ? UploadedInspection() : *found;
        };
        QByteArrayList kept;
        for (const QString& file : filesIn(u"images"_s))
            kept.append(readFile(device.dataFolder + "/images/"_L1 + file));
        for (const UploadedFile& picture : stored().pictures)
            kept.append(picture.bytes);
        // A picture leaves the device once the server has it, so the two places are searched
        // together. A superset is enough, since the images folder may hold other files too.
        EXPECT_THAT(kept, testing::IsSupersetOf({"picture 0", "picture 1"})) << "on the device or at the server";

        server.clearMishaps();
        EXPECT_EQ(uploadQueue(), uploadComplete);
        // Files are keyed by the negative number of their entry. Three services and two tracking
        // items give the rated entries 1 to 5, so the two pictures belong to entries 6 and 7 and
        // are found under -6 and -7.
        EXPECT_EQ(stored().pictures.value(-6).bytes, "picture 0");
        EXPECT_EQ(stored().pictures.value(-7).bytes, "picture 1");
        EXPECT_EQ(stored().signatures.size(), 2);
        EXPECT_THAT(filesIn(u"images"_s), IsEmpty());
    }
}

// As HttpClientTest.AnEndlessAnswerNeverTakesMoreThanItsBoundHoweverItsRequestEnds, for the record and for a file, when
// the answer reaches the bound and when the upload's own time is up.
TEST_F(UploadManagerTest, AnEndlessAnswerToTheRecordOrAFileNeverTakesMoreThanItsBound)
{
    // 16 << 20 is 16,777,216 bytes, or 16 MiB. With a margin of the same size, the measured peak
    // may reach 32 MiB.
    constexpr qint64 bound = 16 << 20;
    constexpr qint64 margin = 16 << 20;
    http.holdAnswersTo(bound);
    const auto inspection = queueInspection(1);
    const std::pair<const char*, std::function<void()>> endings[] = {
        {"at the bound", [] {}},
        {"in time", [&] { clock.advance(uploadTimeout); }},
    };
    // Two paths, two endings and 20 rounds make 80 runs, all with the same inspection, which stays
    // queued because each run fails. An answer that was kept after its run would add up over the
    // rounds.
    for (const QString path : {paths::inspectionRecord, paths::inspectionPicture}) {
        for (const auto& [name, end] : endings) {
            for (int round = 0; round < 20; ++round) {
                SCOPED_TRACE(testing::Message() << path.toStdString() << ' ' << name << ", round " << round);
                server.arrange(path, {.kind = Mishap::Flood});
                const int sent = int(server.requests(path).size());
                const ResidentGrowth memory;
                reports.clear();
                manager.uploadFinishedInspections();
                // The ending may act only once the flooded request has reached the server;
                // otherwise the clock could run out on an earlier step.
                ASSERT_TRUE(server.waitForRequests(path, sent + 1));
                end();

                EXPECT_EQ(waitForEnding(), failureUploadingFinishedUnfinished);
                EXPECT_LE(memory.peak(), bound + margin);
                // Waits until no request is running, so that one round's transfer does not count
                // towards the next round's memory.
                ASSERT_TRUE(waitFor([&] { return http.runningCount() == 0; }));
            }
        }
    }
    EXPECT_THAT(queued(), ElementsAre(inspection->UID()));
    server.clearMishaps();
    EXPECT_EQ(uploadQueue(), uploadComplete);
}

TEST_F(UploadManagerTest, AServerWhoseCertificateFailsIsNamedAndTheInspectionWaits)
{
    const UntrustedServer untrusted;
    // The settings are global, so the working ones are kept here and put back before the last
    // upload. The checks in between are not fatal, because a fatal one would return before they
    // are restored.
    const Settings trusted = Settings::current();
    Settings settings = trusted;
    settings.serverUrl = untrusted.url();
    Settings::setCurrent(settings);
    const auto inspection = finishInspection();

    EXPECT_EQ(upload(inspection), certificateNotVerified);
    EXPECT_THAT(queued(), ElementsAre(inspection->UID()));
    Settings::setCurrent(trusted);
    EXPECT_EQ(uploadQueue(), uploadComplete);
}

TEST_F(UploadManagerTest, TheQueuePassesOverWhatItCannotSendAndSaysSoAtTheEnd)
{
    const auto unreadable = queueInspection();
    // Overwrites the stored value of an inspection that is already queued, so its entry remains
    // while its content can no longer be read.
    PersistenceStore::current().setValue("insp"_L1 + unreadable->id(), "damaged");
    const auto good = queueInspection();
    EXPECT_EQ(uploadQueue(), unreadableInspection);
    EXPECT_THAT(uploaded(), ElementsAre(uid(good)));

    // An inspection without an answer about its unrated items is moved from the queue to the saved
    // ones. The unreadable one is still queued and is met again in this run, yet
    // unratedChoiceMissing is what the user is told.
    const auto undecided = startInspection();
    undecided->setCompletedDate(clock.now());
    ASSERT_TRUE(InspectionDAO().saveInspection(undecided, true));
    EXPECT_EQ(uploadQueue(), unratedChoiceMissing);
    EXPECT_THAT(queued(), ElementsAre(unreadable->UID()));
    EXPECT_THAT(saved(), ElementsAre(undecided->UID()));
}

// Here the stored file is gone, not damaged, which gives a different ending: lostInspection
// instead of unreadableInspection. The inspection after it is still sent.
TEST_F(UploadManagerTest, AQueuedInspectionOfWhichNothingIsLeftIsNotSaidToStay)
{
    const auto lost = queueInspection();
    ASSERT_TRUE(QFile::remove(device.dataFolder + "/persistence/insp"_L1 + lost->id() + ".value"_L1));
    const auto good = queueInspection();
    EXPECT_EQ(uploadQueue(), lostInspection);
    EXPECT_THAT(uploaded(), ElementsAre(uid(good)));
    EXPECT_EQ(messageFor(lostInspection), Texts::get(u"air.error.QueuedInspectionLost"_s));
}

// The reverse order of the test on passing over: the undecided inspection is the older one here
// and is met first. The ending is the same, so it depends on the kind of problem and not on which
// came last.
TEST_F(UploadManagerTest, AnInspectionToFinishAgainIsNamedBeforeOneThatCannotBeRead)
{
    const auto undecided = startInspection();
    undecided->setCompletedDate(clock.now());
    ASSERT_TRUE(InspectionDAO().saveInspection(undecided, true));
    const auto unreadable = queueInspection();
    PersistenceStore::current().setValue("insp"_L1 + unreadable->id(), "damaged");

    EXPECT_EQ(uploadQueue(), unratedChoiceMissing);
    EXPECT_THAT(saved(), ElementsAre(undecided->UID()));
}

// The user is fetched first because clearing the data removes it, and it must be set again before
// the queue can be sent. The run is gone as soon as clearAllData returns, with no waiting. Two
// picture requests in total, for two pictures, show that the stopped run sent none.
TEST_F(UploadManagerTest, ALogoutStopsTheRunAndLeavesTheInspectionQueued)
{
    const auto user = data.currentUser();
    const auto inspection = finishInspection();
    startHeldUpload(inspection);

    data.clearAllData();

    EXPECT_FALSE(UploadRun::current());
    EXPECT_THAT(queued(), ElementsAre(inspection->UID()));
    data.setCurrentUser(user);
    EXPECT_EQ(uploadQueue(), uploadComplete);
    EXPECT_EQ(server.requests(paths::inspectionPicture).size(), 2);
}

} // namespace
} // namespace vz::test
