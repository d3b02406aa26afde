/*
 * Covers the life of one inspection in the store: saving, listing, loading, deleting and taking
 * over inspections of the older table format. A save writes a compressed snapshot under "insp" and
 * the id, along with rows that put the inspection in the saved or the queued list, and the tests
 * check that the two agree after faults, restarts and reused ids. Every test starts from the
 * sample download, and the first inspection it begins has id 1, on which several helpers rely.
 * Locks, full disks and failing compression are objects that last for a scope, so work in the
 * background has to be waited for inside that scope to meet the fault.
 */
#include "model/ServerContract.h"
#include "platform/Digest.h"
#include "platform/amf/Amf.h"
#include "platform/records/Conversions.h"
#include "platform/records/DeepCopy.h"
#include "platform/storage/DurableFile.h"
#include "platform/storage/Zlib.h"
#include "store/InspectionDAO.h"
#include "store/inspections/Snapshot.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/Transactions.h"
#include "support/Faults.h"
#include "support/store/SampleLocations.h"
#include "support/store/StoreFixture.h"

#include <QDirIterator>

namespace vz::test {
namespace {

using namespace std::chrono_literals;

class SavedInspectionsTest : public StoreFixture {
protected:
    // A failed assertion here keeps the test body from running, so no test works on a store
    // without locations.
    void SetUp() override { ASSERT_TRUE(storeDownload()); }

    // The completed date is taken from the test clock and decides the order of the lists.
    Ref<Inspection> savedWithNotes(const QString& notes, bool finished = false)
    {
        const auto inspection = startInspection();
        inspection->setNotes(notes);
        inspection->setCompletedDate(clock.now());
        EXPECT_TRUE(dao.saveInspection(inspection, finished));
        return inspection;
    }

    // The text for a missing inspection keeps it apart from one whose notes are empty.
    QString storedNotes() const
    {
        const auto inspection = dao.loadInspection(u"1"_s);
        return inspection ? inspection->notes() : u"no inspection"_s;
    }

    /// The ids of the saved and of the queued inspections.
    std::string lists() const
    {
        // Example: "2,1|" means that 2 and 1 are saved, in this order, and nothing is queued,
        // whereas "2|1" means that 2 is saved and 1 is queued.
        return joined(dao.loadUnfinishedInspectionList(ann), u"id") + '|'
               + joined(dao.loadFinishedInspectionList(ann), u"id");
    }

    static bool hasSnapshot() { return PersistenceStore::current().contains(u"insp1"_s); }

    InspectionDAO dao;
};

TEST_F(SavedInspectionsTest, ASaveFilesTheInspectionInOneListNewestFirst)
{
    const auto first = savedWithNotes(u"first"_s);
    clock.advance(1min);
    const auto second = savedWithNotes(u"second"_s);
    EXPECT_EQ(lists(), "2,1|");

    // Queueing twice must not list it twice. The next call passes false for finished but true as
    // its last argument, and the inspection stays queued.
    EXPECT_TRUE(dao.saveInspection(first, true));
    EXPECT_TRUE(dao.saveInspection(first, true));
    EXPECT_TRUE(dao.saveInspection(first, false, true));
    EXPECT_EQ(lists(), "2|1");

    // One second later than the date of the second inspection, so the first moves to the front.
    // Saved without the last argument, it also returns from the queue to the saved list.
    first->setCompletedDate(clock.now().addSecs(1));
    EXPECT_TRUE(dao.saveInspection(first));
    EXPECT_EQ(lists(), "1,2|");
    const auto row = dao.loadUnfinishedInspectionList(ann).first();
    EXPECT_EQ(row->UID(), first->UID());
    EXPECT_EQ(row->completedDate(), first->completedDate());
    EXPECT_EQ(row->serviceLocation()->id(), harborTower);

    // An inspection that waits for confirmation is still listed as queued, and its remote id comes
    // from the unconfirmed list.
    EXPECT_TRUE(dao.saveInspection(second, true));
    executeSql(u"INSERT INTO servicelocationUnconfirmedInspections VALUES (1, 2, 900)"_s);
    EXPECT_EQ(lists(), "1|2");
    EXPECT_EQ(joined(dao.loadUnconfirmedInspectionList(ann), u"remoteId"), "900");
}

TEST_F(SavedInspectionsTest, ALargeInspectionIsStoredWholeAndReadsBackTheSame)
{
    const auto inspection = startInspection();
    const RefList<JobTemplateService> services;
    for (int number = 0; number < 6000; ++number) {
        const auto service = make<JobTemplateService>();
        service->setJobTemplateServiceID(idText(10'000 + number));
        // The multiplication scatters the numbers without repeating any: 13 * 7919 is 102947,
        // which leaves room 2944 on floor 13. The names thus stay varied, and the encoded
        // inspection is large.
        service->setName(u"Restock room %1 of floor %2"_s.arg(number * 7919 % 100'003).arg(number % 40));
        services.append(service);
    }
    inspection->setServiceList(services);
    ASSERT_TRUE(dao.saveInspection(inspection));

    const QByteArray encoded = amf::encode(inspection, classAliases()).value();
    // Guards the premise of the test. If the sample shrank, the checks below would say nothing
    // about large inspections.
    ASSERT_GT(encoded.size(), 400'000);
    // After the restart the bytes have to come from the disk.
    restartStore();
    const auto stored = PersistenceStore::current().value(u"insp1"_s).value_or(QByteArray());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both arrays on a failure.
    EXPECT_TRUE(zlib::uncompressed(stored, encoded.size()) == encoded);
    const auto loaded = dao.loadInspection(u"1"_s);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(amf::encode(loaded, classAliases()) == encoded);
}

TEST_F(SavedInspectionsTest, ACopyAPictureAndADiscardAllWaitForTheId)
{
    const auto inspection = startInspection();
    inspection->setNotes(u"early"_s);
    // The picture is recorded before the inspection has been saved, and the save then goes through
    // a copy. Both have to end up under the id that the original was given.
    dao.saveInspectionPicture(*inspection, u"app-storage:/images/IMG1.jpg"_s);
    ASSERT_TRUE(dao.saveInspection(deepCopy(inspection)));
    EXPECT_EQ(dao.loadInspection(u"1"_s)->id(), u"1"_s);
    EXPECT_EQ(storedNotes(), u"early"_s);
    EXPECT_EQ(countRows(u"inspectionpicture"_s, u"inspectionid = 1"_s), 1);

    const auto discarded = startInspection();
    // Discarding the original counts for its copies too. If the copy could still be saved, a
    // discarded inspection would come back, and there would be two rows instead of one.
    const auto copy = deepCopy(discarded);
    dao.deleteSavedInspection(*discarded);
    EXPECT_FALSE(dao.saveInspection(copy));
    EXPECT_EQ(countRows(u"inspection"_s), 1);
}

TEST_F(SavedInspectionsTest, AnInspectionWhoseRowCouldNotBeWrittenGetsItLater)
{
    restartStore(10ms);
    // Holds the write lock, so the row that starting an inspection calls for cannot be written,
    // and the first save fails for want of it. After the lock is released, the same object gets
    // its row and id 1 without being started again.
    std::optional<WriteTransaction> lock(std::in_place, DZDBConnection::Mode::Create);
    const auto inspection = startInspection();
    EXPECT_FALSE(dao.saveInspection(inspection));
    lock.reset();

    clock.advance(1min);
    EXPECT_TRUE(dao.saveInspection(inspection));
    EXPECT_EQ(lists(), "1|");
}

TEST_F(SavedInspectionsTest, ASaveRecordsEachOfItsPicturesOnce)
{
    const auto inspection = startInspection();
    const auto service = inspection->serviceList().first();
    // The path a.jpg reaches the store twice, by the detail and by the separate call below, and
    // may have one row only. The path b.jpg hangs on a tracking item, so the save has to look
    // there as well.
    service->currentDetail()->setImageURL(u"a.jpg"_s);
    service->trackingItems().first()->currentDetail()->setImageURL(u"b.jpg"_s);
    inspection->addDetails();
    dao.saveInspectionPicture(*inspection, u"a.jpg"_s);
    ASSERT_TRUE(dao.saveInspection(inspection));
    EXPECT_EQ(joined(query(u"SELECT picturepath FROM inspectionpicture ORDER BY 1"_s).texts()), "a.jpg,b.jpg");
}

TEST_F(SavedInspectionsTest, APictureWhoseRowCouldNotBeWrittenOutlivesACleanUp)
{
    const auto inspection = savedWithNotes(u"work"_s);
    // Written before the disk is full, so the file exists and only its row is missing.
    const QString picture = PictureUtils::savePictureToDisk("photo", PictureUtils::picturePrefix);
    {
        const FullDisk fullDisk;
        dao.saveInspectionPicture(*inspection, picture);
        // Waiting inside the scope makes the attempt to write the row meet the full disk.
        waitForWrites();
    }
    // Confirms that the row is really missing. The file then has to be spared for another reason
    // than a row that names it.
    ASSERT_EQ(countRows(u"inspectionpicture"_s), 0);
    dao.cleanUpDB();
    waitForWrites();
    EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(picture));
}

TEST_F(SavedInspectionsTest, ALockOrAFullDiskIsReportedAndLeavesTheLastSave)
{
    restartStore(10ms);
    const auto inspection = savedWithNotes(u"before"_s);
    inspection->setNotes(u"after"_s);
    {
        // Both failed saves ask for the queue. Neither the new notes nor the move to the other
        // list may take effect.
        const WriteTransaction lock(DZDBConnection::Mode::Create);
        EXPECT_FALSE(dao.saveInspection(inspection, true));
    }
    {
        const FullDisk full(100);
        EXPECT_FALSE(dao.saveInspection(inspection, true));
    }
    // A save of another inspection goes through in between and must not carry along anything of
    // the failed ones.
    savedWithNotes(u"another"_s);
    EXPECT_EQ(storedNotes(), u"before"_s);
    EXPECT_EQ(lists(), "2,1|");

    EXPECT_TRUE(dao.saveInspection(inspection, true));
    EXPECT_EQ(storedNotes(), u"after"_s);
}

TEST_F(SavedInspectionsTest, ASaveThatCannotBeCompressedWritesNothingAndSaysWhy)
{
    const auto inspection = savedWithNotes(u"before"_s);
    // The bytes on the disk before the faults, to show that a failed save has not even rewritten
    // them.
    const QByteArray stored = *PersistenceStore::current().value(u"insp1"_s);
    const RefList<JobTemplateService> services;
    for (int number = 0; number < 6000; ++number) {
        const auto service = make<JobTemplateService>();
        service->setName(u"Restock room %1"_s.arg(number * 7919 % 100'003));
        services.append(service);
    }

    // Small enough to be compressed in one go, and then large enough to be compressed in parts on other threads.
    for (const bool isLarge : {false, true}) {
        inspection->setNotes(u"after"_s);
        if (isLarge)
            inspection->setServiceList(services);
        {
            // Ends before the restart, so that reading the snapshot and the later save have memory
            // again.
            const ZlibWithoutMemory shortage;
            const Stored saved = dao.saveInspection(inspection, true);
            EXPECT_FALSE(saved) << isLarge;
            // The reason has to reach the caller, also when the compression failed on another
            // thread.
            EXPECT_EQ(saved.fault(), StorageFault::OutOfMemory) << isLarge;
        }
        restartStore();
        EXPECT_TRUE(PersistenceStore::current().value(u"insp1"_s) == stored) << isLarge;
        EXPECT_EQ(lists(), "1|") << isLarge;
    }

    // The same object, now with its large list of services, can be saved once there is memory, so
    // the failures have left no lasting mark on it.
    EXPECT_TRUE(dao.saveInspection(inspection, true));
    EXPECT_EQ(storedNotes(), u"after"_s);
    EXPECT_EQ(lists(), "|1");
}

/// The files of the data folder, snapshots as their content too, that hold these bytes.
QStringList filesHolding(const QString& folder, const QByteArray& bytes)
{
    QStringList files;
    // Hidden files count too. A file that is not a compressed snapshot yields an empty array here
    // and is judged by its raw bytes alone; the limit for the uncompressed size is 268,435,456
    // bytes.
    for (QDirIterator each(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); each.hasNext();) {
        const QByteArray content = readFile(each.next()).value_or(QByteArray());
        if (content.contains(bytes) || zlib::uncompressed(content, 1 << 28).value_or(QByteArray()).contains(bytes))
            files.append(each.fileName());
    }
    return files;
}

TEST_F(SavedInspectionsTest, TheSignOffDigestIsSealedAndThatOfAnEarlierVersionStillLoads)
{
    const QString digest = md5Hex(u"the client's password"_s);
    const auto inspection = startInspection();
    inspection->setSignoffPassword(digest);
    ASSERT_TRUE(dao.saveInspection(inspection));
    // Sealing applies to what is stored. The object in use keeps the plain digest, or a second
    // save would seal it twice.
    EXPECT_EQ(inspection->signoffPassword(), digest);
    restartStore();
    EXPECT_EQ(dao.loadInspection(inspection->id())->signoffPassword(), digest);
    // Looks for the digest as its 32 hexadecimal characters and as the 16 bytes they stand for,
    // since either form would give it away.
    for (const QByteArray& form : {digest.toLatin1(), QByteArray::fromHex(digest.toLatin1())})
        EXPECT_EQ(filesHolding(device.dataFolder, form), QStringList());

    // Encodes the inspection directly, past the step that seals the digest, which is the form that
    // earlier versions stored.
    auto& persistence = PersistenceStore::current();
    persistence.setValue(u"insp"_s + inspection->id(),
                         zlib::compressed(*amf::encode(inspection, classAliases())).value());
    ASSERT_TRUE(persistence.flush());
    EXPECT_EQ(dao.loadInspection(inspection->id())->signoffPassword(), digest);
}

TEST_F(SavedInspectionsTest, ASignOffIsNotSavedWhileTheKeyThatSealsItCannotBeStored)
{
    const QString keyFile = device.dataFolder + "/storage.key"_L1;
    // A folder with the name of the key file keeps the key from being written.
    ASSERT_TRUE(QDir().mkdir(keyFile));
    const auto inspection = startInspection();
    // Goes through, because an inspection without a sign-off needs no key. The later save must
    // fail instead of storing the digest unsealed.
    ASSERT_TRUE(dao.saveInspection(inspection));
    inspection->setSignoffPassword(md5Hex(u"the client's password"_s));
    EXPECT_FALSE(dao.saveInspection(inspection));

    ASSERT_TRUE(QDir().rmdir(keyFile));
    ASSERT_TRUE(dao.saveInspection(inspection));
    EXPECT_TRUE(QFileInfo(keyFile).isFile());
    EXPECT_EQ(dao.loadInspection(inspection->id())->signoffPassword(), inspection->signoffPassword());
}

TEST_F(SavedInspectionsTest, ASignOffWhoseKeyCannotBeStoredIsNotSavedForTheReasonThatKeptTheKeyOut)
{
    const auto inspection = savedWithNotes(u"work"_s);
    inspection->setSignoffPassword(md5Hex(u"the client's password"_s));
    {
        const FullDisk fullDisk;
        const Stored saved = dao.saveInspection(inspection);
        EXPECT_FALSE(saved);
        // The fault met while writing the key is passed on as that of the save, so the user can be
        // told what to do about it.
        EXPECT_EQ(saved.fault(), StorageFault::OutOfSpace);
    }
    // No partial key file may be left, and the last save without a sign-off still stands.
    EXPECT_FALSE(QFileInfo::exists(device.dataFolder + "/storage.key"_L1));
    EXPECT_TRUE(dao.loadInspection(u"1"_s)->signoffPassword().isEmpty());
}

TEST_F(SavedInspectionsTest, ARowOfAListCannotBeSavedOverItsInspection)
{
    savedWithNotes(u"work"_s);
    // A row of a list carries only a few fields. Saved under its id it would replace the whole
    // inspection, so the save has to refuse it.
    EXPECT_FALSE(dao.saveInspection(dao.loadUnfinishedInspectionList(ann).first()));
    EXPECT_EQ(storedNotes(), u"work"_s);
}

TEST_F(SavedInspectionsTest, ADeleteTakesEverythingButOnlyOnceItIsCommitted)
{
    restartStore(10ms);
    dao.saveInspectionPicture(*savedWithNotes(u"work"_s), u"a.jpg"_s);
    executeSql(u"INSERT INTO servicelocationUnconfirmedInspections VALUES (1, 1, 900)"_s);
    int deletions = 0;
    const Callback<> count{&receiver, [&] { ++deletions; }};
    {
        const WriteTransaction lock(DZDBConnection::Mode::Create);
        // The lock keeps this delete from being committed. The wait inside the scope makes sure
        // that it has failed before the lock is released.
        dao.deleteNotUploadedInspection(u"1"_s, count);
        waitForWrites();
    }
    // No commit, no callback: a caller who was told too early would take the inspection for
    // deleted while it can still be loaded.
    EXPECT_EQ(deletions, 0);
    EXPECT_EQ(storedNotes(), u"work"_s);

    dao.deleteNotUploadedInspection(u"1"_s, count);
    dao.deleteNotConfirmedInspection(u"1"_s, count);
    waitForWrites();
    // Both calls name the same id and both report back; the failed one before them adds nothing.
    EXPECT_EQ(deletions, 2);
    // What is still missing after a restart has been removed from the disk and not just from
    // memory.
    restartStore();
    EXPECT_FALSE(hasSnapshot());
    for (const auto table : {"inspection"_L1, "inspectionpicture"_L1, "servicelocationUnfinishedInspections"_L1,
                             "servicelocationUnconfirmedInspections"_L1})
        EXPECT_EQ(countRows(table), 0) << table.data();
}

TEST_F(SavedInspectionsTest, ADeletedInspectionNeverPassesForTheOneThatTakesItsId)
{
    const auto deleted = savedWithNotes(u"deleted"_s, true);
    dao.deleteNotUploadedInspection(deleted->id());
    restartStore(); // Before the snapshot is removed.
    ASSERT_TRUE(hasSnapshot());
    // The rows are gone although the snapshot is still there. Saving the old object must not bring
    // it back, and the leftover snapshot must not be loaded.
    EXPECT_FALSE(dao.saveInspection(deleted));
    EXPECT_FALSE(dao.loadInspection(u"1"_s));
    dao.cleanUpDB(); // No new inspection gets the id while its snapshot is left.
    waitForWrites();
    ASSERT_FALSE(hasSnapshot());

    executeSql(u"INSERT INTO servicelocationFinishedInspections VALUES (1, 1)"_s); // As older stores left it.
    clock.advance(1s);
    const auto heir = startInspection();
    waitForWrites();
    // The id is really used again, without which the checks that follow would prove nothing.
    ASSERT_EQ(heir->id(), deleted->id());
    EXPECT_FALSE(dao.loadInspection(u"1"_s));
    // The stale entry in the queued list names id 1 as well. The heir must not appear as queued
    // because of it.
    EXPECT_EQ(lists(), "|");

    heir->setNotes(u"heir"_s);
    ASSERT_TRUE(dao.saveInspection(heir));
    // The old object carries the id of the heir. Saving it, giving it a picture or deleting it
    // must all leave the heir alone.
    EXPECT_FALSE(dao.saveInspection(deleted, true));
    dao.saveInspectionPicture(*deleted, u"a.jpg"_s);
    dao.deleteSavedInspection(*deleted);
    EXPECT_EQ(countRows(u"inspectionpicture"_s), 0);
    EXPECT_EQ(storedNotes(), u"heir"_s);
    EXPECT_EQ(lists(), "1|");
}

TEST_F(SavedInspectionsTest, ADeleteThatIsRepeatedLateSparesTheNextInspection)
{
    savedWithNotes(u"uploaded"_s, true);
    // Keeps the delete waiting while a new inspection begins, so that the two overlap.
    std::optional<WriteTransaction> lock(std::in_place, DZDBConnection::Mode::Create);
    dao.deleteNotUploadedInspection(u"1"_s);
    const auto heir = startInspection();
    dao.deleteNotConfirmedInspection(u"1"_s);
    lock.reset();
    EXPECT_TRUE(dao.saveInspection(heir));
    // The heir has id 2, since id 1 was not yet free when it began. The repeated delete of 1
    // therefore finds nothing of the heir's.
    EXPECT_EQ(lists(), "2|");
}

TEST_F(SavedInspectionsTest, DamagedSnapshotsGiveNothingAndStayOnTheDisk)
{
    savedWithNotes(u"work"_s);
    const QByteArray sound = *PersistenceStore::current().value(u"insp1"_s);
    const QByteArray content = *zlib::uncompressed(sound, 1 << 20);
    ASSERT_TRUE(content.contains("model.Inspection"));
    QByteArray flipped = sound;
    // Changes a single bit in the middle, so the length stays the same and only a check of the
    // content can notice.
    flipped[sound.size() / 2] ^= 1;

    // The first three are damaged as compressed data: empty, one byte short, and with the changed
    // bit. The last three unpack without error but do not hold a whole inspection, so the damage
    // shows only on decoding.
    for (const QByteArray& bytes : {QByteArray(), sound.chopped(1), flipped, *zlib::compressed(content.chopped(9)),
                                    *zlib::compressed("\x06\x03x"), *zlib::compressed("\x0a\x0b\x01\x01")}) {
        PersistenceStore::current().setValue(u"insp1"_s, bytes);
        ASSERT_TRUE(PersistenceStore::current().flush());
        EXPECT_FALSE(dao.loadInspection(u"1"_s));
        restartStore();
        // Neither the failed load nor the restart may remove or rewrite the bytes, as something
        // could still be recovered from them.
        EXPECT_EQ(PersistenceStore::current().value(u"insp1"_s), bytes);
    }
    // The row is untouched, so the inspection keeps its one place in the list.
    EXPECT_EQ(lists(), "1|");
}

TEST_F(SavedInspectionsTest, EverySnapshotThatNoRowNamesIsListedAgainUnderItsKey)
{
    savedWithNotes(u"kept"_s);
    // Each case takes something away that listing needs: the right id, any id, the location, its
    // id, or its name and client. The first is left whole for comparison.
    const struct {
        const char* key;
        void (*reshape)(Inspection& inspection);
    } snapshots[] = {
        {"2", [](Inspection&) {}},
        {"3", [](Inspection& inspection) { inspection.setId(u"9"_s); }},
        {"4", [](Inspection& inspection) { inspection.setId({}); }},
        {"5", [](Inspection& inspection) { inspection.setServiceLocation(nullptr); }},
        {"6", [](Inspection& inspection) { inspection.serviceLocation()->setId({}); }},
        {"7",
         [](Inspection& inspection) {
             inspection.serviceLocation()->setId(u"77"_s);
             inspection.serviceLocation()->setName({});
             inspection.serviceLocation()->setClientId({});
         }},
    };
    for (const auto& [key, reshape] : snapshots) {
        const auto inspection = dao.loadInspection(u"1"_s);
        // Each copy gets a UID of its own, otherwise all six would claim to be inspection 1.
        inspection->setUID(u"UID of "_s + QLatin1StringView(key));
        reshape(*inspection);
        // Writes the snapshot alone. With no row for it, the next start has to find it by its key.
        ASSERT_TRUE(snapshot::store(QString::fromLatin1(key), *snapshot::bytesOf(inspection)));
    }

    restartStore();
    EXPECT_EQ(lists(), "7,6,5,4,3,2,1|");
    EXPECT_EQ(BaseDAO().untoldRelisting(), BaseDAO::Relisting::SnapshotsRelisted);
    for (const auto& [key, reshape] : snapshots) {
        const auto inspection = dao.loadInspection(QString::fromLatin1(key));
        ASSERT_TRUE(inspection) << key;
        // The key wins over the id inside: the snapshot under 3 says 9 and is still loaded as 3.
        // The changed notes must also go back under the key, and no snapshot 9 may appear.
        EXPECT_EQ(inspection->id(), QString::fromLatin1(key));
        EXPECT_EQ(inspection->notes(), u"kept"_s) << key;
        // Holds for case 5 too, whose location was removed altogether.
        ASSERT_TRUE(inspection->serviceLocation()) << key;
        inspection->setNotes(u"changed"_s);
        EXPECT_TRUE(dao.saveInspection(inspection)) << key;
        EXPECT_EQ(dao.loadInspection(QString::fromLatin1(key))->notes(), u"changed"_s) << key;
    }
    EXPECT_FALSE(snapshot::exists(u"9"_s));

    // Once told, the notice is cleared. The second start finds a row for every snapshot and must
    // neither list them twice nor report them again.
    BaseDAO().relistingTold();
    restartStore();
    EXPECT_EQ(lists(), "7,6,5,4,3,2,1|");
    EXPECT_EQ(BaseDAO().untoldRelisting(), BaseDAO::Relisting::None);
}

TEST_F(SavedInspectionsTest, AStartThatCannotReadWhichWereDeletedListsNoneAgainAndLeavesThemToTheNext)
{
    savedWithNotes(u"kept"_s);
    const auto deleted = savedWithNotes(u"deleted"_s);
    dao.deleteSavedInspection(*deleted);
    restartStore(); // Before its snapshot is removed, as a kill would leave it.
    ASSERT_TRUE(snapshot::exists(deleted->id()));

    // The records of deletes stay in the store, but reading them fails.
    executeSql(uR"(ALTER TABLE deletedSnapshot RENAME TO deletedSnapshotKept;
                   CREATE VIEW deletedSnapshot AS SELECT * FROM deletedSnapshotKept WHERE json('unreadable'))"_s);
    restartStore();
    // A snapshot without a row could be lost work or a delete that was cut short. As long as the
    // records cannot be read, the start must neither list it again nor remove it.
    EXPECT_EQ(lists(), "1|");
    EXPECT_EQ(BaseDAO().untoldRelisting(), BaseDAO::Relisting::None);
    EXPECT_TRUE(snapshot::exists(deleted->id()));
    EXPECT_EQ(storedNotes(), u"kept"_s);

    executeSql(u"DROP VIEW deletedSnapshot; ALTER TABLE deletedSnapshotKept RENAME TO deletedSnapshot"_s);
    restartStore();
    // Now the record can be read and shows that the snapshot belongs to a delete, so it is still
    // not listed, and the clean-up may remove it.
    EXPECT_EQ(lists(), "1|");
    dao.cleanUpDB();
    waitForWrites();
    EXPECT_FALSE(snapshot::exists(deleted->id()));
    EXPECT_EQ(storedNotes(), u"kept"_s);
}

TEST_F(SavedInspectionsTest, ALegacyInspectionBecomesASnapshotAndKeepsItsStatus)
{
    // Detail 1 belongs to service 101 and has a rating, a sublocation, a section and a picture.
    // Detail 2 belongs to tracking item 201 of that service and has -1 as its rating and 0 for
    // both places.
    executeSql(uR"(
        INSERT INTO inspection (inspectionid, serviceLocationID, typeid, completedDate, cspNotes, internalNotes,
                                inspectedByID, signoffFirstName, signoffPassword, clientsignaturePaths, allService,
                                partial)
            VALUES (1, 1, 3, 1773000000000, 'Notes', 'Hidden', 91, 'Zoe', 'c0ffee', '3 4 ', 2, TRUE);
        INSERT INTO servicelocationFinishedInspections VALUES (1, 1);
        INSERT INTO inspectionjobtemplate VALUES (1, 10);
        INSERT INTO inspectiondetail VALUES (1, 'Wet', 1, 501, 601, 'a.jpg'), (2, NULL, -1, 0, 0, NULL);
        INSERT INTO jobtemplateserviceinspectiondetail VALUES (1, 1, 101);
        INSERT INTO trackingiteminspectiondetail VALUES (1, 201, 101, 2);
        INSERT INTO inspectionDynamicInspection VALUES (1, 30);
        INSERT INTO dynamicInspectionQuestionAnswer VALUES (1, 30, 301, 'Cables'))"_s);
    ASSERT_EQ(dao.getLegacyInspectionCount(), 1);
    dao.updateLegacyInspections();
    EXPECT_EQ(dao.getLegacyInspectionCount(), 0);
    // The inspection was queued and stays so. Its sign-off is cleared from the table but still
    // comes back with the loaded inspection below.
    EXPECT_EQ(lists(), "|1");
    EXPECT_EQ(countRows(u"inspection"_s, u"signoffPassword IS NOT NULL"_s), 0);

    const auto inspection = dao.loadInspection(u"1"_s);
    ASSERT_TRUE(inspection);
    EXPECT_EQ(inspection->serviceLocation()->id(), harborTower);
    EXPECT_EQ(inspection->type()->id(), u"3"_s);
    EXPECT_EQ(inspection->completedDate().toMSecsSinceEpoch(), 1773000000000);
    EXPECT_EQ(inspection->notes() + inspection->hiddenNotes() + inspection->clientSignaturePaths(),
              u"NotesHidden3 4 "_s);
    EXPECT_EQ(inspection->inspectedBy()->name()->lastName(), u"Adler"_s);
    EXPECT_EQ(inspection->signoffPassword(), u"c0ffee"_s);
    EXPECT_EQ(inspection->allUnratedServicesRating(), 2);
    EXPECT_EQ(joined(inspection->customRatingTemplates()), "Quality");
    // The template has two questions, of which 301, the second, was answered; the empty part
    // before the comma is the first.
    EXPECT_EQ(joined(inspection->customQuestionTemplates().first()->questions(), u"answer"), ",Cables");

    const auto service = inspection->serviceList().last();
    ASSERT_EQ(joined(service->details(), u"notes"), "Wet");
    EXPECT_EQ(service->details().first()->rating()->abbreviation(), u"Bad"_s);
    EXPECT_EQ(service->details().first()->section()->name(), u"West"_s);
    const auto stairs = service->trackingItems().last()->details();
    ASSERT_EQ(joined(stairs, u"ratingID"), "-1");
    // An id of 0 in the old row means no sublocation, and -1 is kept as the rating id.
    EXPECT_FALSE(stairs.first()->subLocation());
    // The item of the other service must stay unrated, which shows that a detail is matched by its
    // service too.
    EXPECT_FALSE(inspection->serviceList().first()->trackingItems().first()->isRated());

    dao.deleteNotUploadedInspection(u"1"_s);
    // Neither count can be negative, so a sum of 0 means that the old detail rows are gone as well
    // as the inspection.
    EXPECT_EQ(countRows(u"inspectiondetail"_s) + countRows(u"inspection"_s), 0);
}

} // namespace
} // namespace vz::test
