/*
 * Kills a process at one step after another of a save, a delete or a start, and checks what the
 * next start finds on the disk. The parent prepares a store, closes it, lets a child process do
 * the work under test until it is killed, and opens the store again to look. The step number grows
 * until the child gets through without being killed, so the last round is the undisturbed run.
 * Results are gathered as short texts in a set or compared byte by byte with content taken
 * beforehand.
 */
#include "model/Constants.h"
#include "model/ServerContract.h"
#include "platform/amf/Amf.h"
#include "platform/storage/DurableFile.h"
#include "store/InspectionDAO.h"
#include "store/ServiceLocationDAO.h"
#include "store/inspections/Snapshot.h"
#include "store/pictures/PictureUtils.h"
#include "support/Faults.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

#include <QDir>

#include <set>

namespace vz::test {
namespace {

using testing::ElementsAre;

/// No connection may be open across a fork, so each process opens the store for as long as it needs it.
class DurabilityTest : public Fixture {
protected:
    /// Every state that a restart finds after `change` to a saved inspection was killed at some step, or ran through.
    /// `afterRestart` comes first. `prepare` stores what is to outlast every step.
    std::set<std::string> statesAfterCrashes(const std::function<void(const Ref<Inspection>&)>& change,
                                             const std::function<void(const Ref<Inspection>&)>& afterRestart = {},
                                             const std::function<void()>& prepare = {})
    {
        // The optional lets the store be closed before a child starts and opened again afterwards,
        // within one scope.
        std::optional<TestStore> store(std::in_place);
        EXPECT_TRUE(storeDownload());
        // Runs once, with the store open and before the first kill, so what it stores has to live
        // through every round.
        if (prepare)
            prepare();
        std::set<std::string> states;
        // The step rises until crashAtStep reports that nothing was killed. That round still adds
        // its state, so the result of a complete run is in the set as well.
        for (int step = 0, wasKilled = true; wasKilled; ++step) {
            clock.advance(std::chrono::seconds(1));
            const auto inspection = startInspection();
            inspection->setNotes(u"old"_s);
            dao.saveInspectionPicture(*inspection, u"a.jpg"_s);
            EXPECT_TRUE(dao.saveInspection(inspection));

            store.reset();
            // The child works on its own copy of the inspection. Notes that `change` sets there do
            // not reach the parent's object, so "new" can come back only by way of the disk.
            wasKilled = crashAtStep(step, [&] {
                Database database;
                change(inspection);
                TestStore::waitForWrites();
            });
            store.emplace();
            if (afterRestart)
                afterRestart(inspection);
            // The state is read after the caller's hook, so a clean-up done there is included in
            // it.
            states.insert(stateOf(inspection->id()));
            // Clears the table for the next round, whose inspection must not meet leftovers of
            // this one. What `prepare` stored is not touched.
            dao.deleteSavedInspection(*inspection);
        }
        return states;
    }

    // Puts content, lists and picture together without hiding a contradiction: an inspection whose
    // content is lost but which is still listed reads "gone, saved", which no expected set
    // contains. An intact one reads "old, saved, with picture".
    std::string stateOf(const QString& id) const
    {
        const auto lists = [&](const auto& entries) {
            return std::ranges::any_of(entries, [&](const auto& entry) { return entry->id() == id; });
        };
        const auto inspection = dao.loadInspection(id);
        std::string state = inspection ? inspection->notes().toStdString() : "gone";
        state += lists(dao.loadUnfinishedInspectionList(ann)) ? ", saved" : "";
        state += lists(dao.loadFinishedInspectionList(ann)) ? ", queued" : "";
        const int pictures = TestStore::countRows(u"inspectionpicture"_s, u"inspectionid = "_s + id);
        return state + (pictures == 0 ? "" : ", with picture");
    }

    /// Its whole content, as a snapshot holds it; empty when it cannot be loaded.
    QByteArray contentOf(const QString& id) const
    {
        const auto inspection = dao.loadInspection(id);
        return inspection ? amf::encode(inspection, classAliases()).value_or(QByteArray()) : QByteArray();
    }

    void cleanUp() const
    {
        dao.cleanUpDB();
        TestStore::waitForWrites();
    }

    InspectionDAO dao;
};

TEST_F(DurabilityTest, AnotherProcessReadsBackWhatWasDownloadedRatedAndSaved)
{
    const QString expectedFile = device.dataFolder + "/expected"_L1;
    // The other process takes everything it held in memory with it, so what the parent reads can
    // only come from the disk. It writes the expected bytes only if the save succeeded; otherwise
    // the comparison below finds no file.
    runInOtherProcess([&] {
        const TestStore store;
        storeDownload();
        const auto inspection = startInspection();
        const auto service = inspection->serviceList().at(1);
        const auto ratings = inspection->customRatingTemplateMap()[u"20"_s];
        // Has to come before the details are added, as the detail of the service is expected to
        // carry this sublocation.
        inspection->setCurrentSublocation(inspection->sublocations().last().to<Ref<SubLocation>>());
        service->currentDetail()->setRating(ratings.first());
        service->currentDetail()->setNotes(u"Très propre"_s);
        inspection->addDetails();
        // Rated after addDetails, so this rating is still in the current detail of the item, while
        // the service's notes have moved to its list of details. Both places have to be saved.
        service->trackingItems().first()->currentDetail()->setRating(ratings.last());
        inspection->setCurrentService(service);
        inspection->customQuestionTemplates().last()->questions().last()->setAnswer(u"None"_s);
        // The filter hides every service from view. A save that went by the filtered list would
        // lose all three.
        inspection->serviceList().setFilter([](const auto&) { return false; });
        if (dao.saveInspection(inspection, true))
            std::ignore = writeFileDurably(expectedFile, *amf::encode(inspection, classAliases()));
    });

    const TestStore store;
    const auto inspection = dao.loadInspection(u"1"_s);
    ASSERT_TRUE(inspection);
    EXPECT_EQ(amf::encode(inspection, classAliases()), readFile(expectedFile));

    ASSERT_EQ(joined(inspection->serviceList()), "Dust,Mop floors,Windows");
    const auto service = inspection->serviceList().at(1);
    const auto item = service->trackingItems().first();
    // The links between the parts have to survive as well: the current service is the one in the
    // list, and the item leads back to it.
    EXPECT_EQ(inspection->currentService(), service);
    EXPECT_EQ(item->service(), service);
    EXPECT_EQ(item->currentDetail()->rating(), inspection->customRatingTemplateMap()[u"20"_s].last());
    ASSERT_EQ(joined(service->details(), u"notes"), "Très propre");
    EXPECT_EQ(Value(service->details().first()->subLocation()), inspection->sublocations().last());
    // A question without an answer stays null and does not turn into an empty text.
    EXPECT_TRUE(inspection->customQuestionTemplates().last()->questions().first()->answer().isNull());
}

TEST_F(DurabilityTest, ASaveKilledAtAnyStepLeavesOneWholeVersionListed)
{
    const auto states = statesAfterCrashes([this](const Ref<Inspection>& inspection) {
        inspection->setNotes(u"new"_s);
        std::ignore = dao.saveInspection(inspection, true);
    });
    // The set is sorted, so the order here is alphabetical. The middle state is a kill after the
    // new content was stored but before the inspection changed lists. New content under the old
    // list is still one whole version; "old, queued" would send off outdated work and must not
    // occur.
    EXPECT_THAT(states,
                ElementsAre("new, queued, with picture", "new, saved, with picture", "old, saved, with picture"));
}

TEST_F(DurabilityTest, ADeleteKilledAtAnyStepLeavesAllOrNothing)
{
    const auto states =
        statesAfterCrashes([this](const Ref<Inspection>& inspection) { dao.deleteSavedInspection(*inspection); });
    EXPECT_THAT(states, ElementsAre("gone", "old, saved, with picture"));
}

TEST_F(DurabilityTest, TheCleanUpRemovesTheSnapshotThatAKilledDeleteLeftBehindAndNoOther)
{
    // Another saved inspection, and a snapshot that nothing tells whose it is.
    QString keptID;
    // Content of the other inspection as it was before any kill, to be compared in every round.
    QByteArray kept;
    const auto storeOthers = [&] {
        const auto other = startInspection();
        other->setNotes(u"kept"_s);
        ASSERT_TRUE(dao.saveInspection(other));
        keptID = other->id();
        kept = contentOf(keptID);
        // The key is "insp" followed by an id, so this is an unreadable snapshot for id 90, which
        // has neither a row nor a recorded delete.
        PersistenceStore::current().setValue(u"insp90"_s, "damaged");
        ASSERT_TRUE(PersistenceStore::current().flush());
    };
    int leftBehind = 0;
    const auto cleanUpAfterRestart = [&](const Ref<Inspection>& inspection) {
        // Taken before the clean-up, because it decides what the clean-up may do: a listed
        // inspection keeps its snapshot, and one whose rows are gone loses it.
        const bool isListed = !contentOf(inspection->id()).isEmpty();
        // Counts the rounds in which the kill fell between the removal of the rows and that of the
        // snapshot.
        leftBehind += !isListed && snapshot::exists(inspection->id());
        cleanUp();
        EXPECT_EQ(snapshot::exists(inspection->id()), isListed);
        EXPECT_EQ(TestStore::countRows(u"deletedSnapshot"_s), 0);
        EXPECT_EQ(contentOf(keptID), kept);
        EXPECT_EQ(PersistenceStore::current().value(u"insp90"_s), "damaged");
    };
    const auto states =
        statesAfterCrashes([this](const Ref<Inspection>& inspection) { dao.deleteSavedInspection(*inspection); },
                           cleanUpAfterRestart, storeOthers);
    // Without such a round the checks above would pass while the case in question had not come up.
    EXPECT_GT(leftBehind, 0) << "no kill came between the rows and the snapshot";
    EXPECT_THAT(states, ElementsAre("gone", "old, saved, with picture"));
}

TEST_F(DurabilityTest, AStartThatListsLostInspectionsAgainCanBeKilledAtAnyStepAndStillTellsOfThem)
{
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    const QString copy = device.dataFolder + "/copy"_L1;
    // Write-ahead logging keeps recent changes in companion files, so the three belong together.
    // QFile::copy does not overwrite, hence the removal, which also keeps an old log from being
    // paired with another database when the source has none.
    const auto copyStore = [](const QString& from, const QString& to) {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(to + QLatin1StringView(suffix));
            QFile::copy(from + QLatin1StringView(suffix), to + QLatin1StringView(suffix));
        }
    };

    std::optional<TestStore> store(std::in_place);
    ASSERT_TRUE(storeDownload());
    const std::string downloaded = joined(ServiceLocationDAO().loadServiceLocationList(ann));
    const auto saved = startInspection();
    saved->setNotes(u"saved"_s);
    ASSERT_TRUE(dao.saveInspection(saved));
    store.reset();
    copyStore(file, copy); // A backup that lists the first inspection only.
    store.emplace();
    clock.advance(std::chrono::seconds(1));
    const auto queued = startInspection();
    const auto service = queued->serviceList().first();
    service->currentDetail()->setImageURL(PictureUtils::savePictureToDisk("jpeg", PictureUtils::picturePrefix));
    queued->addDetails();
    ASSERT_TRUE(dao.saveInspection(queued, true));
    // An unreadable snapshot under the next id. It cannot be listed again, but its key stays
    // taken.
    PersistenceStore::current().setValue(u"insp3"_s, "damaged");
    ASSERT_TRUE(PersistenceStore::current().flush());
    // The expected bytes have to be read while the store is still open and intact.
    const std::map<QString, QByteArray> contents{{saved->id(), contentOf(saved->id())},
                                                 {queued->id(), contentOf(queued->id())}};
    store.reset();

    // The two losses differ in what is left. Without a store the downloaded locations are gone
    // too, while the backup still has them but does not know of the second inspection.
    const struct {
        const char* name;
        std::function<void()> lose;
        std::string locations;
        BaseDAO::Relisting notice;
    } losses[] = {
        {"store lost",
         [&] {
             for (const char* suffix : {"", "-wal", "-shm"})
                 QFile::remove(file + QLatin1StringView(suffix));
         },
         "", BaseDAO::Relisting::StoreRebuilt},
        {"backup put back", [&] { copyStore(copy, file); }, downloaded, BaseDAO::Relisting::SnapshotsRelisted},
    };
    for (const auto& [name, lose, locations, notice] : losses) {
        for (int step = 0, wasKilled = true; wasKilled; ++step) {
            SCOPED_TRACE(std::string(name) + ", killed at step " + std::to_string(step));
            // Repeated in every round, since the start before it has already repaired the store.
            // Each kill thus meets the same loss.
            lose();
            wasKilled = crashAtStep(step, [] {
                Database database;
                std::ignore = BaseDAO().createAndUpdateDatabase();
                TestStore::waitForWrites();
            });
            store.emplace();
            // Both come back as saved, newest first, and none as queued, although the second had
            // been queued before the loss.
            EXPECT_EQ(joined(dao.loadUnfinishedInspectionList(ann), u"id") + '|'
                          + joined(dao.loadFinishedInspectionList(ann), u"id"),
                      "2,1|");
            EXPECT_EQ(TestStore::countRows(u"inspectionpicture"_s), 1);
            EXPECT_EQ(joined(ServiceLocationDAO().loadServiceLocationList(ann)), locations);
            // The name has to be there even when no location is left in the store, so it cannot
            // depend on the download.
            for (const auto& entry : dao.loadUnfinishedInspectionList(ann))
                EXPECT_EQ(entry->serviceLocation()->name(), u"Harbor Tower"_s);
            for (const auto& [id, content] : contents)
                EXPECT_EQ(contentOf(id), content) << id.toStdString();
            // The notice must outlast a kill: a start that was cut short after listing them again
            // may not leave the next one silent.
            EXPECT_EQ(BaseDAO().untoldRelisting(), notice);
            store.reset();
        }
    }

    store.emplace();
    ASSERT_TRUE(storeDownload());
    const auto next = startInspection();
    ASSERT_TRUE(dao.saveInspection(next));
    // Ids 1 and 2 are listed and 3 belongs to the damaged snapshot, so the next free one is 4.
    // Taking 3 would overwrite what might still be there.
    EXPECT_EQ(next->id(), u"4"_s);
    cleanUp();
    EXPECT_EQ(PersistenceStore::current().value(u"insp3"_s), "damaged");
    // The relisted inspection has its picture row again, which is what keeps the file through the
    // clean-up.
    EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(service->details().first()->imageURL()));
}

TEST_F(DurabilityTest, AStartThatSetsADamagedStoreAsideCanBeKilledAtAnyStepAndKeepsItAndEveryInspection)
{
    const QDir folder(device.dataFolder);
    const QString file = folder.filePath(Constants::DB_FILE_PATH);
    const QString aside = folder.filePath(u"database-damaged-1.db"_s);
    std::optional<TestStore> store(std::in_place);
    ASSERT_TRUE(storeDownload());
    const auto saved = startInspection();
    saved->setNotes(u"saved"_s);
    ASSERT_TRUE(dao.saveInspection(saved, true));
    const QByteArray content = contentOf(saved->id());
    store.reset();

    // Once a kill has come after the file was moved, what follows is the start on a lost store.
    const QByteArray damaged(8192, 'x');
    const QByteArray log = "its log";
    for (int step = 0, wasKilled = true, isMoved = false; wasKilled && !isMoved; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        // The start in the round before put a working store in this place, so the damage and its
        // log are written anew.
        ASSERT_TRUE(writeFileDurably(file, damaged) && writeFileDurably(file + "-wal"_L1, log));
        wasKilled = crashAtStep(step, [] {
            Database database;
            std::ignore = BaseDAO().createAndUpdateDatabase();
            TestStore::waitForWrites();
        });
        // Has to be asked before the store is opened here, because that start moves the damaged
        // file itself if the child did not get to it.
        isMoved = QFileInfo::exists(aside);
        store.emplace();
        // It was queued when the store was damaged and returns among the saved ones.
        EXPECT_EQ(joined(dao.loadUnfinishedInspectionList(ann), u"id"), saved->id().toStdString());
        EXPECT_EQ(contentOf(saved->id()), content);
        // Which notice is left depends on where the kill came: once the file has been moved, the
        // next start may find no store at all.
        EXPECT_THAT(BaseDAO().untoldRelisting(),
                    testing::AnyOf(BaseDAO::Relisting::StoreSetAside, BaseDAO::Relisting::StoreRebuilt));
        // A start that is repeated after a kill must not set a second file aside, and the log has
        // to move along with its database under the matching name.
        EXPECT_EQ(folder.entryList({u"database-damaged-*.db"_s}), QStringList{u"database-damaged-1.db"_s});
        EXPECT_TRUE(readFile(aside) == damaged);
        EXPECT_EQ(readFile(aside + "-wal"_L1), log);
        store.reset();
        // Frees the name, so that the next round can expect number 1 again.
        for (const char* suffix : {"", "-wal", "-shm"})
            QFile::remove(aside + QLatin1StringView(suffix));
    }
}

} // namespace
} // namespace vz::test
