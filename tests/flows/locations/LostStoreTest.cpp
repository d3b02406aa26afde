/*
 * Checks that inspections come back into the list after the database file is lost, damaged or
 * replaced by an older copy. Each test stores inspections, notes their encoded content, harms the
 * file during a restart and then expects one notice, the same content and the picture still in
 * place. The fixture signs in first and remembers the picture's URL, so an inspection with a
 * picture must be stored before the shared checks run. What is stored after one loss is expected
 * back after the next, so the rounds build on each other.
 */
#include "LocationsFixture.h"
#include "model/Constants.h"
#include "model/ServerContract.h"
#include "platform/amf/Amf.h"
#include "platform/storage/DurableFile.h"
#include "store/pictures/PictureUtils.h"
#include "store/sql/DZDBConnection.h"

#include <QDir>
#include <QRandomGenerator>

namespace vz::test {
namespace {

/// The ways in which the store goes while the snapshots and pictures of its inspections stay.
const struct {
    const char* name;
    void (*lose)(const QString& file);
} losses[] = {
    {"deleted", [](const QString& file) { QFile::remove(file); }},
    {"truncated", [](const QString& file) { QFile(file).resize(0); }},
    {"without tables",
     [](const QString& file) {
         // The old file goes first, so that none of its tables remain. Creating a table and
         // dropping it again makes SQLite write the file, which leaves a valid database without
         // tables rather than an empty file as in the case above.
         QFile::remove(file);
         DZDBConnection connection({file}, DZDBConnection::Mode::Create);
         connection.execute(QueuedStatement(u"CREATE TABLE gone (id)"_s));
         connection.execute(QueuedStatement(u"DROP TABLE gone"_s));
     }},
};

QByteArray garbage(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. The cast
    // keeps the low eight bits of each number.
    QRandomGenerator random(22);
    std::ranges::generate(bytes, [&] { return char(random.generate()); });
    return bytes;
}

/// The ways in which SQLite finds the store damaged while the snapshots and pictures of its inspections stay.
const struct {
    const char* name;
    void (*damage)(const QString& file);
} damages[] = {
    {"truncated to half", [](const QString& file) { QFile(file).resize(QFileInfo(file).size() / 2); }},
    {"overwritten with random bytes",
     [](const QString& file) { ASSERT_TRUE(writeFileDurably(file, garbage(QFileInfo(file).size()))); }},
    {"40 pages of garbage",
     [](const QString& file) {
         QFile store(file);
         // Opening for reading and writing does not truncate, and the seek spares the first 4096
         // bytes, in which the SQLite header lies. The file can thus still look like a database at
         // its start while the next 163840 bytes are garbage.
         ASSERT_TRUE(store.open(QIODevice::ReadWrite) && store.seek(4096));
         store.write(garbage(40 * 4096));
     }},
    {"a folder in its place",
     [](const QString& file) {
         // The folder is made under another name, the store is moved into it as `inside`, and only
         // then is its old name free for the folder. The steps depend on this order, and `&&`
         // stops at the first that fails.
         ASSERT_TRUE(QDir().mkdir(file + ".folder"_L1) && QFile::rename(file, file + ".folder/inside"_L1)
                     && QFile::rename(file + ".folder"_L1, file));
     }},
};

class LostStoreFlow : public LocationsFixture {
protected:
    LostStoreFlow() { signInWithLocations(); }

    /// Everything that the inspection holds; empty when it cannot be opened.
    static QByteArray contentOf(const QString& id)
    {
        // Comparing the encoded bytes covers whatever the encoding holds, with no list of fields
        // to maintain here. An inspection that cannot be loaded and one that cannot be encoded
        // both give an empty array.
        const auto inspection = InspectionDAO().loadInspection(id);
        return inspection ? amf::encode(inspection, classAliases()).value_or(QByteArray()) : QByteArray();
    }

    static QStringList savedIDs()
    {
        QStringList ids;
        for (const auto& entry : InspectionDAO().loadUnfinishedInspectionList(demo::field.personID))
            ids.append(entry->id());
        // Sorted because the tests compare which inspections are listed, not their order; the
        // expected ids are sorted in the same way.
        ids.sort();
        return ids;
    }

    /// Saved for later, with a picture of its first service.
    QString storeInspectionWithPicture(const demo::Named& location)
    {
        const auto inspection = startInspection(location);
        const auto service = inspection->serviceList().first();
        // The file's content is just the text "jpeg". The checks here compare its URL and ask
        // whether the file is still in the images folder.
        service->currentDetail()->setImageURL(PictureUtils::savePictureToDisk("jpeg", PictureUtils::picturePrefix));
        inspection->addDetails();
        // Read from the service's details, which `addDetails()` must have filled before; the
        // current detail is only where the picture was entered.
        picture = service->details().first()->imageURL();
        inspection->setCompletedDate(clock.now());
        EXPECT_TRUE(InspectionDAO().saveInspection(inspection));
        appData().clearInspection();
        return inspection->id();
    }

    // Set by `storeInspectionWithPicture()` and looked for by `expectListedWhole()`, which
    // therefore needs the former to have run.
    QString picture;

    /// Every earlier inspection is listed beside the new one, holds what it held and keeps its picture. Gives the ids.
    QStringList expectListedWhole(const std::map<QString, QByteArray>& contents, const QString& newID) const
    {
        // The new id must not be among `contents` yet, or it would be expected twice. With two
        // earlier inspections the list must hold exactly three ids.
        QStringList expectedIDs{newID};
        for (const auto& [id, content] : contents) {
            EXPECT_EQ(contentOf(id), content) << id.toStdString();
            expectedIDs.append(id);
        }
        expectedIDs.sort();
        EXPECT_EQ(savedIDs(), expectedIDs);
        EXPECT_TRUE(PictureUtils::isPictureInImagesDirectory(picture));
        return expectedIDs;
    }

    /// Signs in again and stores one more inspection, which then counts among `contents` too.
    void storeOneMoreAndExpectAllWhole(std::map<QString, QByteArray>& contents)
    {
        signInWithLocations();
        const QString newID = storeInspection(demo::cedarClinic);
        // The clean-up runs before the comparison, so a picture that the rebuilt store failed to
        // name would be gone by the time it is looked for. The writes are awaited for the same
        // reason.
        BaseDAO().cleanUpDB();
        waitForWrites();

        expectListedWhole(contents, newID);
        // Added only after the check, as `expectListedWhole()` adds the new id itself. From here
        // on the next loss has to give this inspection back too.
        contents[newID] = contentOf(newID);
    }
};

TEST_F(LostStoreFlow, ListsEveryInspectionAgainWithItsPicturesAndSaysSoOnce)
{
    // Two inspections to begin with, one of them saved as finished; both are expected in the list
    // of saved ones. Each of the three losses adds one more, so the last round compares four
    // earlier inspections and ends with five.
    std::map<QString, QByteArray> contents;
    for (const QString& id : {storeInspectionWithPicture(demo::elmCourt), storeInspection(demo::birchStreet, true)})
        contents[id] = contentOf(id);
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);

    for (const auto& [name, lose] : losses) {
        SCOPED_TRACE(name);
        // The loss happens within the restart, so it is the next start that has to find and mend
        // it.
        restart([&] { lose(file); });
        EXPECT_TRUE(ui.shows(text("air.prompt.StoreRebuiltMessage")));
        ui.tap("okButton");
        storeOneMoreAndExpectAllWhole(contents);
    }

    // Beyond the ids and the bytes, the inspection must open from the list on screen and still
    // name its picture.
    open(routes::serviceLocationList({.viewSavedInspections = true}));
    ui.tap(demo::elmCourt.name);
    EXPECT_TRUE(app().isShowing(routes::inspection));
    EXPECT_EQ(appData().currentInspection()->serviceList().first()->details().first()->imageURL(), picture);

    // A restart with nothing lost must not bring the notice back.
    restart();
    EXPECT_FALSE(ui.shows(text("air.prompt.StoreRebuiltMessage")));
}

TEST_F(LostStoreFlow, ADamagedStoreIsSetAsideWholeAndEveryInspectionListedAgainAndSaysSoOnce)
{
    std::map<QString, QByteArray> contents;
    for (const QString& id : {storeInspectionWithPicture(demo::elmCourt), storeInspection(demo::birchStreet, true),
                              storeInspection(demo::cedarClinic)})
        contents[id] = contentOf(id);
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    const QByteArray log = "the log of the damaged store";

    int number = 0;
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // The number rises with each damage, from `database-damaged-1.db` to
        // `database-damaged-4.db`. A store set aside earlier must not be overwritten by a later
        // one.
        const QString aside = device.dataFolder + u"/database-damaged-%1.db"_s.arg(++number);
        QByteArray damaged;
        restart([&] {
            damage(file);
            // A folder cannot be read as a file, so the words "a folder" stand in for its content
            // here and in the comparison below. For the other damages the real bytes are compared.
            damaged = readFile(file).value_or("a folder");
            // Written after the damage, so that the store lies beside a log with known content.
            // The text lets the test recognise the log after it has moved; the `-shm` file is
            // empty and only its presence is checked.
            ASSERT_TRUE(writeFileDurably(file + "-wal"_L1, log) && writeFileDurably(file + "-shm"_L1, {}));
        });
        EXPECT_TRUE(ui.shows(text("air.prompt.StoreSetAsideMessage")));
        ui.tap("okButton");
        EXPECT_EQ(readFile(aside).value_or("a folder"), damaged);
        // For a damaged file both sides are false. For the folder both are true, which shows that
        // the folder was moved together with the store inside it.
        EXPECT_EQ(QFileInfo(aside).isDir(), QFileInfo::exists(aside + "/inside"_L1));
        EXPECT_EQ(readFile(aside + "-wal"_L1), log);
        EXPECT_TRUE(QFileInfo::exists(aside + "-shm"_L1));
        storeOneMoreAndExpectAllWhole(contents);
    }

    open(routes::serviceLocationList({.viewSavedInspections = true}));
    ui.tap(demo::elmCourt.name);
    EXPECT_TRUE(app().isShowing(routes::inspection));

    restart();
    EXPECT_FALSE(ui.shows(text("air.prompt.StoreSetAsideMessage")));
}

TEST_F(LostStoreFlow, AStoreRestoredFromAnOlderCopyListsTheLaterInspectionsAgainAndSaysSoOnce)
{
    const QString file = QDir(device.dataFolder).filePath(Constants::DB_FILE_PATH);
    const QString copy = device.dataFolder + "/copy"_L1;
    const auto copyStore = [&](const QString& from, const QString& to) {
        // SQLite may keep recent changes in the `-wal` file, so the three files are copied as a
        // set. `QFile::copy` does not overwrite, hence the removal, which also clears a log at the
        // target when the source has none. A log left from the newer store would not belong to the
        // older copy.
        for (const char* suffix : {"", "-wal", "-shm"}) {
            QFile::remove(to + QLatin1StringView(suffix));
            QFile::copy(from + QLatin1StringView(suffix), to + QLatin1StringView(suffix));
        }
    };
    // The copy is taken before any inspection is stored, so putting it back leaves a sound
    // database that knows neither of the two.
    restart([&] { copyStore(file, copy); });
    std::map<QString, QByteArray> contents;
    for (const QString& id : {storeInspectionWithPicture(demo::elmCourt), storeInspection(demo::birchStreet, true)})
        contents[id] = contentOf(id);

    restart([&] { copyStore(copy, file); });
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionsRelistedMessage")));
    // The notice is due until it has been dismissed, so a start that was cut short must not use it
    // up.
    killAndRestart(); // Before the notice was seen.
    EXPECT_TRUE(ui.shows(text("air.prompt.InspectionsRelistedMessage")));
    ui.tap("okButton");
    const QString newID = storeInspection(demo::cedarClinic);
    BaseDAO().cleanUpDB();
    waitForWrites();

    const QStringList expectedIDs = expectListedWhole(contents, newID);

    restart();
    EXPECT_FALSE(ui.shows(text("air.prompt.InspectionsRelistedMessage")));
    // The inspections stay listed after a further start, which shows that they were written back
    // to the store and not only shown once.
    EXPECT_EQ(savedIDs(), expectedIDs);
}

} // namespace
} // namespace vz::test
