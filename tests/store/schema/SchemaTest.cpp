/*
 * Checks how a start of the store creates, migrates, repairs or replaces the database file. Older
 * stores are made backwards: a fresh store is created, the first scripts of history strip it down,
 * and start() must then lead it back to the fresh shape with its rows. The tests share one
 * Database, which must exist while BaseDAO or a transaction works and must be closed with reset()
 * before a test rewrites the database file. Some tests also hold a lock, fill the disk, kill the
 * process or damage bytes, and then look at what is left.
 */
#include "model/workorders/Message.h"
#include "platform/storage/DurableFile.h"
#include "store/BaseDAO.h"
#include "store/MessageDAO.h"
#include "store/schema/Indexes.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"
#include "support/Faults.h"
#include "support/Fixture.h"
#include "support/store/SampleLocations.h"

#include <QDir>
#include <QFile>

using testing::ElementsAre;
using testing::SizeIs;

namespace vz::test {
namespace {

/// Each entry takes the store one version further back.
constexpr const char* history[] = {
    "ALTER TABLE message DROP latestDetailDate",
    R"(ALTER TABLE averageInspectionScoresReport DROP sublocationName;
       ALTER TABLE averageInspectionScoresReport DROP sectionName;
       ALTER TABLE topTenDeficienciesReportScore DROP sublocationName;
       ALTER TABLE topTenDeficienciesReportScore DROP sectionName)",
    "DROP TABLE deletedSnapshot",
    R"(DROP TABLE messageDetailDynamicInspectionAnswer; DROP TABLE messageDynamicTemplate;
       DROP TABLE messageDynamicQuestion;
       CREATE TABLE messageDynamicTemplate (messageDetailID INT, dynamicTemplateID INT, name, heading, orderID INT);
       CREATE TABLE messageDynamicQuestion (messageDetailID INT, dynamicTemplateID INT, dynamicQuestionID INT, prompt,
                                            orderID INT);
       CREATE TABLE messageDynamicAnswer (messageDetailID INT, dynamicQuestionID INT, selectedPrompt, answerText,
                                          orderID INT))",
    "DROP TABLE messageSublocation; ALTER TABLE message DROP fromAdvancedSearch",
    R"(DROP TABLE personMessage;
       CREATE TABLE personMessage (messageID INT, personID INT, orderID INT, fromAdvancedSearch BOOLEAN DEFAULT 0,
                                   PRIMARY KEY(messageID, personID)))",
    "ALTER TABLE personMessage DROP fromAdvancedSearch",
    "ALTER TABLE message DROP dueDate; ALTER TABLE message DROP serviceLocationTimezoneOffset",
    "ALTER TABLE messageDetail DROP lastViewed",
    R"(ALTER TABLE servicelocation DROP inspectionscoredisplaytypeid;
       ALTER TABLE servicelocation DROP inspectionscoredisplaydecimalplaces; ALTER TABLE pastinspection DROP scoreFormat;
       ALTER TABLE averageInspectionScoresReport DROP format; ALTER TABLE averageInspectionScoresReportScore DROP format)",
    "ALTER TABLE servicelocationdownloadeduser DROP favorite",
    "ALTER TABLE inspection DROP legacy; DROP TABLE inspectionpicture",
    "ALTER TABLE reportSettings DROP makePicturesAvailableOffline",
    R"(ALTER TABLE ssaTemplateAssignment DROP fromITT; ALTER TABLE slDynamicTemplate DROP fromITT;
       ALTER TABLE sljobtemplate DROP fromITT; ALTER TABLE inspection DROP inspectionTemplateTypeID;
       DROP TABLE slinspectiontemplatetype; DROP TABLE inspectiontemplatetype; DROP TABLE ittjobtemplate;
       DROP TABLE ittdynamicinspectiontemplate; DROP TABLE ittssatemplate)",
    "ALTER TABLE inspection DROP UID; ALTER TABLE userinformation DROP clientid; ALTER TABLE message DROP sentToSP",
    R"(DROP TABLE personMessage; DROP TABLE message; DROP TABLE messageDetail; DROP TABLE predefinedText;
       DROP TABLE attachedFile; DROP TABLE messageDynamicTemplate; DROP TABLE messageDynamicTemplateType;
       DROP TABLE messageDynamicQuestion; DROP TABLE messageDynamicQuestionPossibleAnswer;
       DROP TABLE messageDynamicQuestionOptions; DROP TABLE messageDynamicAnswer; DROP TABLE customMessageStatusType;
       DROP TABLE customMessageStatusTypeOrigin; DROP TABLE inboxSettings; DROP TABLE priority)",
    R"(ALTER TABLE pastinspectiondetail DROP customRatingID; DROP TABLE AsYouGoReportSettings;
       DROP TABLE timeTrackingEntry; DROP TABLE sublocationhash; DROP TABLE sectionhash;
       ALTER TABLE reportSettings DROP includePartialInspections; ALTER TABLE reportSettings DROP displayMostRecentFirst)",
    R"(DROP TABLE averageInspectionScoresReport; DROP TABLE averageInspectionScoresReportScore;
       DROP TABLE topTenDeficienciesReportScore; DROP TABLE reportSettings; ALTER TABLE pastinspection DROP loaded)",
    R"(DROP TABLE pastinspection; DROP TABLE pastinspectiondetail; DROP TABLE pastInspectionDynamicInspectionTemplate;
       DROP TABLE pastInspectionDynamicInspectionQuestion; ALTER TABLE servicelocationdownloadeduser DROP downloadtime;
       ALTER TABLE userinformation DROP rolesCSV; ALTER TABLE userinformation DROP serviceproviderid)",
};

// These constants count the scripts of history that are applied to a fresh store. After four of
// them the work order answers lie in the old messageDynamicAnswer table.
constexpr int beforeWorkOrderAnswerRows = 4;
// The eleventh script drops the column favorite. A store this old or older needs a full download
// after its migration.
constexpr int beforeFavorites = 11;
// The sixteenth script drops the message tables, so 15 steps back is the furthest point at which a
// test can still insert into them.
constexpr int firstWithWorkOrders = 15;
constexpr int oldest = std::size(history);

class SchemaTest : public Fixture {
protected:
    // Plays a new start of the program: emplace destroys the old Database before it opens the
    // next. Waiting for the runner lets queued work finish, so that a test sees the final state of
    // the store. The result tells whether the store can be used.
    bool start()
    {
        database.emplace();
        const bool isUsable = BaseDAO().createAndUpdateDatabase();
        database->sqlRunner().waitUntilIdle();
        return isUsable;
    }

    // Splits at each semicolon, so a script must not contain one inside a text literal. The
    // statements share one transaction and take effect together or not at all. A failed assertion
    // leaves only this function, not the test that called it.
    static void run(const char* script)
    {
        WriteTransaction transaction;
        for (const QString& statement : QString::fromLatin1(script).split(u';'))
            transaction.execute(statement);
        ASSERT_TRUE(transaction.commit()) << qPrintable(transaction.error()->message);
    }

    /// Earlier versions wrote no number of the shape into the store.
    void makeStore(int versionsBack)
    {
        database.reset();
        QFile::remove(path);
        ASSERT_TRUE(start());
        // The scripts run from the newest change to the oldest, since each expects the shape that
        // the one before it left. For versionsBack = 3 these are history[0] to history[2].
        for (const char* script : std::span(history).first(versionsBack))
            run(script);
        // A store made with 0 steps keeps the current number, which the fresh start wrote.
        if (versionsBack > 0)
            setShapeVersion(0);
    }

    static void setShapeVersion(int version) { run(qPrintable(u"PRAGMA user_version = %1"_s.arg(version))); }
    int shapeVersion() { return database->read(u"PRAGMA user_version"_s).scalar().to<int>(); }

    /// The rows as texts, with "|" between the columns.
    std::vector<std::string> rows(const char* sql, int columnCount = 1)
    {
        const SQLResult result = database->read(QString::fromLatin1(sql));
        EXPECT_FALSE(result.failed()) << sql;
        std::vector<std::string> lines;
        for (const Row& row : result) {
            QStringList cells;
            // NULL gets a text of its own, so that a comparison tells it from an empty string.
            // Columns beyond columnCount are not shown.
            for (int column = 0; column < columnCount; ++column)
                cells.append(row.at(column).isNull() ? u"NULL"_s : row.at(column).to<QString>());
            lines.push_back(cells.join(u'|').toStdString());
        }
        return lines;
    }

    // Sorts by table and column name instead of comparing declarations, since a column that a
    // migration adds stands at the end of its table and changes the SQL text, though the shape is
    // the same.
    std::vector<std::string> columns()
    {
        return rows(
            R"(SELECT t.name, c.name, c.type, c."notnull", c.pk FROM sqlite_master t, pragma_table_info(t.name) c
                       WHERE t.type = 'table' ORDER BY 1, 2)",
            5);
    }

    // The exact SQL text of tables and indexes, for tests in which a start must leave the schema
    // untouched. Indexes that SQLite makes for a key have no text and appear as NULL.
    std::vector<std::string> declarations() { return rows("SELECT sql FROM sqlite_master ORDER BY name"); }
    std::vector<std::string> indexes() { return rows("SELECT name FROM sqlite_master WHERE name LIKE 'idx%'"); }

    // Must stay declared before path, which is initialised from it. The path remains usable while
    // the Database is closed.
    std::optional<Database> database{std::in_place};
    const QString path = database->file().path;
};

TEST_F(SchemaTest, TheFirstStartCreatesTheStoreAndLaterOnesChangeNothing)
{
    ASSERT_TRUE(start());
    EXPECT_THAT(rows("SELECT name FROM sqlite_master WHERE type = 'table'"), SizeIs(87));
    EXPECT_THAT(indexes(), SizeIs(6));
    EXPECT_THAT(rows("PRAGMA page_size"), ElementsAre("4096"));
    // These values differ from what a migration gives to older rows, namely legacy 1 and
    // fromAdvancedSearch 0. A second start that migrated again would overwrite them.
    run("INSERT INTO inspection (serviceLocationID, legacy) VALUES (7, FALSE), (7, FALSE)");
    run("INSERT INTO personMessage VALUES (1, 2, TRUE, 0)");
    const auto created = declarations();

    ASSERT_TRUE(start());

    EXPECT_EQ(declarations(), created);
    EXPECT_THAT(rows("SELECT inspectionid, legacy FROM inspection", 2), ElementsAre("1|0", "2|0"));
    EXPECT_THAT(rows("SELECT fromAdvancedSearch FROM personMessage"), ElementsAre("1"));
    EXPECT_FALSE(BaseDAO::needsSLUpdate());
}

TEST_F(SchemaTest, AStartThatFindsNothingToChangeDoesNotWrite)
{
    ASSERT_TRUE(start());
    database.emplace(std::chrono::milliseconds(50));
    // SQLite admits one writer at a time. While this transaction is open, a start that tried to
    // write would fail.
    WriteTransaction otherWriter(DZDBConnection::Mode::KeepJournal);
    ASSERT_FALSE(otherWriter.error());

    // Called directly, since start() would replace the Database while otherWriter is still open.
    EXPECT_TRUE(BaseDAO().createAndUpdateDatabase());
    EXPECT_TRUE(otherWriter.commit());
}

TEST_F(SchemaTest, AStoreOfTheCurrentShapeThatAnEarlierVersionLeftIsWrittenOnceForTheNumberOfItsShape)
{
    ASSERT_TRUE(start());
    const int current = shapeVersion();
    // The schema is already current and just the number is missing, so the next start has to write
    // the number and nothing else.
    setShapeVersion(0);
    const auto created = declarations();

    ASSERT_TRUE(start());
    EXPECT_EQ(shapeVersion(), current);
    EXPECT_EQ(declarations(), created);

    database.emplace(std::chrono::milliseconds(50));
    WriteTransaction otherWriter(DZDBConnection::Mode::KeepJournal);
    // The number is now in place, so this start gets by without the write lock that otherWriter
    // holds.
    EXPECT_TRUE(BaseDAO().createAndUpdateDatabase());
    EXPECT_TRUE(otherWriter.commit());
}

TEST_F(SchemaTest, AFileWithoutTablesIsCreatedAfresh)
{
    // Leaves a file that exists and is a valid database but has no tables, unlike the missing file
    // of a first start.
    run("CREATE TABLE gone (id); DROP TABLE gone");

    ASSERT_TRUE(start());
    EXPECT_THAT(rows("SELECT name FROM sqlite_master WHERE type = 'table'"), SizeIs(87));
}

TEST_F(SchemaTest, IndexesThatADownloadLeftDroppedComeBackAtTheNextStart)
{
    ASSERT_TRUE(start());
    Batch batch;
    dropIndexes(batch);
    database->sqlRunner().executeModify(batch);
    database->sqlRunner().waitUntilIdle();
    ASSERT_THAT(indexes(), SizeIs(0));

    ASSERT_TRUE(start());
    EXPECT_THAT(indexes(), SizeIs(6));
}

// Goes back from 1 to 19 steps and compares the migrated columns with those of a fresh store each
// time.
TEST_F(SchemaTest, EveryOlderShapeMigratesToThatOfAFreshStoreWithItsRows)
{
    makeStore(0);
    const auto fresh = columns();

    for (int versionsBack = 1; versionsBack <= oldest; ++versionsBack) {
        SCOPED_TRACE(history[versionsBack - 1]);
        makeStore(versionsBack);
        // Uses columns that exist even in the oldest shape, so one script fits each step.
        run(R"(INSERT INTO inspection (inspectionid, serviceLocationID, cspNotes) VALUES (4, 7, 'Dusty');
               INSERT INTO servicelocation (servicelocationid, name, clientid) VALUES (7, 'Depot', 1);
               INSERT INTO servicelocationdownloadeduser (servicelocationid, personid) VALUES (7, 2))");

        ASSERT_TRUE(start());

        EXPECT_EQ(columns(), fresh);
        EXPECT_THAT(indexes(), SizeIs(6));
        // The joined row appears only if all three inserted rows survived. The columns not named
        // in the inserts must read the same whether the old shape had them or the migration added
        // them: legacy 1, display type 1, two decimal places and favorite 0.
        EXPECT_THAT(rows(R"(SELECT cspNotes, legacy, name, inspectionscoredisplaytypeid,
                                   inspectionscoredisplaydecimalplaces, favorite
                            FROM inspection NATURAL JOIN servicelocation NATURAL JOIN servicelocationdownloadeduser)",
                         6),
                    ElementsAre("Dusty|1|Depot|1|2|0"));
        EXPECT_EQ(BaseDAO::needsSLUpdate(), versionsBack >= beforeFavorites);
    }
}

TEST_F(SchemaTest, AMigrationsRequestForAFullDownloadOutlivesAKillAtAnyStepAndLastsUntilADownloadIsStored)
{
    // Kills the migration at step 0, then 1, and so on, until a run ends before its step is
    // reached. That last run makes wasKilled false and ends the loop, so the number of steps need
    // not be known here.
    for (int step = 0, wasKilled = true; wasKilled; ++step) {
        SCOPED_TRACE("killed at step " + std::to_string(step));
        makeStore(0);
        run(history[beforeFavorites - 1]); // Its locations lack what only a full download brings.
        setShapeVersion(0);
        database.reset(); // No connection may be open across the fork.
        wasKilled = crashAtStep(step, [] {
            // The child process opens its own Database, as the parent closed the shared one.
            Database migrating;
            std::ignore = BaseDAO().createAndUpdateDatabase();
            migrating.sqlRunner().waitUntilIdle();
        });
        // Finishes what the killed run left undone. If the new column could be committed without
        // the request, this start would find nothing to migrate and the request would be lost.
        ASSERT_TRUE(start());
        EXPECT_TRUE(BaseDAO::needsSLUpdate());
    }

    ASSERT_TRUE(start());
    EXPECT_TRUE(BaseDAO::needsSLUpdate()) << "A start that has nothing to migrate forgets it";
    {
        // The disk is full only within this block. The failed download must leave the request
        // standing, and the next one has room to succeed and clear it.
        const FullDisk fullDisk;
        EXPECT_FALSE(storeDownload());
    }
    EXPECT_TRUE(BaseDAO::needsSLUpdate());
    ASSERT_TRUE(storeDownload());
    EXPECT_FALSE(BaseDAO::needsSLUpdate());
    ASSERT_TRUE(start());
    EXPECT_FALSE(BaseDAO::needsSLUpdate());
}

// Shows that a start looks at the columns themselves: the number may be missing, higher than the
// current one or unrelated, and the column still comes back. The number is then set to the current
// one, even from current + 1.
TEST_F(SchemaTest, AColumnIsAddedWhereverItAloneIsMissingWhateverNumberTheStoreHolds)
{
    makeStore(0);
    const auto fresh = columns();
    const int current = shapeVersion();

    // None, as earlier versions leave; that of a later version; and one of another origin.
    for (const auto& [script, version] : {std::pair{"ALTER TABLE pastinspection DROP scoreFormat", 0},
                                          {"ALTER TABLE averageInspectionScoresReportScore DROP format", current + 1},
                                          {"ALTER TABLE servicelocation DROP inspectionscoredisplaydecimalplaces", 7},
                                          {"ALTER TABLE message DROP serviceLocationTimezoneOffset", 0}}) {
        SCOPED_TRACE(script);
        makeStore(0);
        run(script);
        setShapeVersion(version);

        ASSERT_TRUE(start());
        EXPECT_EQ(columns(), fresh);
        EXPECT_EQ(shapeVersion(), current);
    }
}

TEST_F(SchemaTest, RebuiltTablesKeepTheirRows)
{
    // At this depth reportSettings has seven columns instead of eight, and personMessage has just
    // the message, the person and the order.
    makeStore(firstWithWorkOrders);
    run(R"(INSERT INTO reportSettings VALUES (2, 3, 4, 5, 6, TRUE, FALSE);
           INSERT INTO personMessage VALUES (30, 2, 0), (10, 2, 1);
           INSERT INTO message (messageID) VALUES (30);
           INSERT INTO messageDetail (messageDetailID, message, authorServiceLocation) VALUES (5, 'Leak', 'Depot'))");

    ASSERT_TRUE(start());

    // The added column stands fourth and reads 0, so the old values 5, 6, 1 and 0 each move one
    // place on. Copying by position would put them into the wrong columns.
    EXPECT_THAT(rows("SELECT * FROM reportSettings", 8), ElementsAre("2|3|4|0|5|6|1|0"));
    EXPECT_THAT(rows("SELECT * FROM personMessage ORDER BY orderID", 4), ElementsAre("30|2|0|0", "10|2|0|1"));
    EXPECT_THAT(rows("SELECT sentToSP, fromAdvancedSearch FROM message", 2), ElementsAre("1|0"));
    // The comparison gives 1 only if lastViewed was filled with a time in the form that datetime()
    // writes. It would give NULL if the column had stayed empty.
    EXPECT_THAT(rows("SELECT message, authorServiceLocation, lastViewed = datetime(lastViewed) FROM messageDetail", 3),
                ElementsAre("Leak|Depot|1"));
}

TEST_F(SchemaTest, AWorkOrderStoredBeforeTheDateOfItsNewestEntryReadsAsBeforeAndTakesItAtTheNextSave)
{
    makeStore(0);
    const MessageDAO messages;
    const auto leak = make<Message>();
    leak->setId(u"30"_s);
    leak->setClientID(u"5"_s);
    leak->setClientName(u"Harbour"_s);
    leak->setDate(QDateTime(QDate(2026, 3, 14), QTime(8, 0), Qt::UTC));
    // The list of person 2 and the message itself are saved separately, and loadPersonMessages
    // needs both to show the work order.
    messages.saveUpdatePersonMessages(u"2"_s, {u"30"_s}, MessageListKind::Inbox);
    messages.saveUpdateMessages({leak});
    database->sqlRunner().waitUntilIdle();
    // Takes away the newest column after the message is stored, which leaves a row as the version
    // before wrote it.
    run(history[0]);
    setShapeVersion(0);

    ASSERT_TRUE(start());
    // Loads afresh at each call, so the later checks see the store and not an earlier result.
    const auto listed = [&] { return messages.loadPersonMessages(u"2"_s, MessageListKind::Inbox); };
    ASSERT_EQ(listed().size(), 1);
    EXPECT_EQ(listed().first()->date(), leak->date());
    EXPECT_FALSE(listed().first()->latestDetailDate().isValid());

    leak->setLatestDetailDate(leak->date().addDays(1));
    messages.saveUpdateMessages({leak});
    database->sqlRunner().waitUntilIdle();
    EXPECT_EQ(listed().first()->latestDetailDate(), leak->latestDetailDate());
}

TEST_F(SchemaTest, LegacyPicturesAreListedAndEmptyPastLinesBecomeNotApplicable)
{
    // The last script drops pastinspectiondetail, so one step less is the furthest point at which
    // it can be filled.
    makeStore(oldest - 1);
    run(R"(INSERT INTO inspectiondetail (inspectiondetailid, picturepath) VALUES (1, 'a'), (2, 'a'), (3, 'b'), (4, 'c');
           INSERT INTO jobtemplateserviceinspectiondetail VALUES (8, 1, 50), (8, 2, 51);
           INSERT INTO trackingiteminspectiondetail VALUES (9, 60, 50, 3);
           INSERT INTO pastinspectiondetail (id, customRatingName, notes, picturepath)
           VALUES (1, NULL, NULL, NULL), (2, 'Good', NULL, NULL), (3, NULL, 'Wet', NULL), (4, NULL, NULL, 'd'))");

    ASSERT_TRUE(start());

    // Details 1 and 2 of inspection 8 share picture a, which is listed once. Picture b reaches
    // inspection 9 through a tracking item, and c belongs to no inspection and is left out.
    EXPECT_THAT(rows("SELECT * FROM inspectionpicture ORDER BY 1", 2), ElementsAre("8|a", "9|b"));
    EXPECT_THAT(rows("SELECT customRatingID FROM pastinspectiondetail ORDER BY id"),
                ElementsAre("-1", "NULL", "NULL", "NULL"));
}

TEST_F(SchemaTest, OlderWorkOrderAnswersBecomeOneRowForEachQuestion)
{
    makeStore(beforeWorkOrderAnswerRows);
    run(R"(INSERT INTO messageDynamicTemplate VALUES (1, 21, 'Keys', 'K', 0), (1, 20, 'Site', 'S', 1), (2, 20, 'Site', 'S', 0);
           INSERT INTO messageDynamicQuestion VALUES (1, 20, 31, 'Floors', 0), (1, 20, 30, 'Cause', 1),
               (1, 20, 33, 'Unanswered', 2), (1, 21, 29, 'Who', 0), (2, 20, 30, 'Cause', 0);
           INSERT INTO messageDynamicAnswer VALUES (1, 31, 'First', NULL, 2), (1, 31, NULL, NULL, 1),
               (1, 31, 'Ground', '', 0), (1, 30, 'Other', 'ice', 0), (1, 29, '', 'Ann', 0), (2, 30, 'Rain', NULL, 0))");

    ASSERT_TRUE(start());

    // The parts of an answer are joined with " - ", and the answers to a question by line breaks
    // in their stored order: Ground has 0 and First 2, while the empty one at 1 is skipped. A
    // question without an answer yields no row. The last column counts anew for each detail and
    // does not follow the old orderID: Site comes before Keys, although Site had 1 and Keys 0.
    EXPECT_THAT(rows("SELECT * FROM messageDetailDynamicInspectionAnswer", 7),
                ElementsAre("1|20|Site|S|Cause|Other - ice|0", "1|20|Site|S|Floors|Ground\nFirst|1",
                            "1|21|Keys|K|Who|Ann|2", "2|20|Site|S|Cause|Rain|0"));
}

TEST_F(SchemaTest, AFailedMigrationChangesNothingAndIsTriedAgain)
{
    makeStore(firstWithWorkOrders);
    // The unknown column makes the migration of messageDetail fail. The dropped index shows
    // whether other work of the same start is undone too, since it must still be missing
    // afterwards.
    run("DROP INDEX idx_service_templateid; ALTER TABLE messageDetail ADD unexpected");
    const auto before = declarations();
    // The journal mode can leave WAL only when no other connection has the file open.
    database.reset();
    // As an older version left it, without a write-ahead log.
    DZDBConnection(DatabaseFile{path}, DZDBConnection::Mode::KeepJournal)
        .execute(QueuedStatement(u"PRAGMA journal_mode = DELETE"_s));
    const auto bytes = readFile(path);

    EXPECT_FALSE(start());
    EXPECT_EQ(declarations(), before);
    // This store is old enough to need a full download, but the request is undone together with
    // the failed migration.
    EXPECT_FALSE(BaseDAO::needsSLUpdate());
    database.reset();
    // Comparing bytes also catches a switch to WAL, which would change the file's header without
    // changing a declaration.
    EXPECT_EQ(readFile(path), bytes);

    // Opens the store without migrating it, so that the obstacle can be removed before the next
    // start tries again.
    database.emplace();
    run("ALTER TABLE messageDetail DROP unexpected");
    EXPECT_TRUE(start());
    EXPECT_THAT(rows("PRAGMA journal_mode"), ElementsAre("wal"));
}

TEST_F(SchemaTest, AFileThatIsNoStoreIsSetAsideUntouchedAndAStoreMadeInItsPlace)
{
    const QByteArray damaged(8192, 'x');
    // The second round finds the first name taken and has to use the next number instead of
    // overwriting the file set aside earlier.
    for (const QString& aside : {u"database-damaged-1.db"_s, u"database-damaged-2.db"_s}) {
        database.reset();
        ASSERT_TRUE(writeFileDurably(path, damaged));

        EXPECT_TRUE(start());
        EXPECT_EQ(readFile(QFileInfo(path).dir().filePath(aside)), damaged);
        EXPECT_THAT(rows("SELECT name FROM sqlite_master WHERE type = 'table'"), SizeIs(87));
        EXPECT_EQ(BaseDAO().untoldRelisting(), BaseDAO::Relisting::StoreSetAside);
    }
}

TEST_F(SchemaTest, DamageThatNoStartReadsSetsTheStoreAsideAtTheStartAfterAReadHasMetIt)
{
    ASSERT_TRUE(start());
    // Writes 2000 rows with 500 characters each, about a megabyte, so the file has many pages that
    // hold nothing but these rows.
    run(R"(WITH RECURSIVE row(number) AS (SELECT 1 UNION ALL SELECT number + 1 FROM row WHERE number < 2000)
           INSERT INTO predefinedText (predefinedTextID, messageDetailID, param1)
           SELECT number, number, printf('%.500c', 'x') FROM row)");
    // Closing the last connection moves the write-ahead log into the file, so its size is final
    // and no log can hide the damage written next.
    database.reset();
    const qint64 size = QFileInfo(path).size();
    ASSERT_GT(size, 200 * 4096);
    {
        QFile file(path);
        // Overwrites the last 20 pages and leaves the header and the schema at the front intact,
        // so the file still opens.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.seek(size - 20 * 4096));
        file.write(QByteArray(20 * 4096, '\x5a'));
    }
    const auto damaged = readFile(path);
    const QString mark = path + "-damage-seen"_L1;
    const QString aside = QFileInfo(path).dir().filePath(u"database-damaged-1.db"_s);

    EXPECT_TRUE(start()) << "no start reads those pages";
    EXPECT_FALSE(QFileInfo::exists(aside));
    // The condition on param1 forces SQLite to read the rows themselves, which leads it to the
    // damaged pages. The failed read leaves the mark that makes the next start check the store.
    const SQLResult read = database->read(u"SELECT count(*) FROM predefinedText WHERE param1 LIKE 'x%'"_s);
    ASSERT_TRUE(read.failed());
    EXPECT_EQ(read.error->fault(), StorageFault::Damaged);
    ASSERT_TRUE(QFileInfo::exists(mark));
    EXPECT_FALSE(QFileInfo(mark).permissions() & (QFile::ReadGroup | QFile::ReadOther)) << "owner-only";

    EXPECT_TRUE(start());
    EXPECT_EQ(readFile(aside), damaged);
    EXPECT_EQ(BaseDAO().untoldRelisting(), BaseDAO::Relisting::StoreSetAside);
    // The new store has the table but none of the 2000 rows, which remain in the file set aside.
    EXPECT_THAT(rows("SELECT count(*) FROM predefinedText"), ElementsAre("0"));
    EXPECT_FALSE(QFileInfo::exists(mark));

    // A mark beside a store that the check finds whole is all that goes.
    ASSERT_TRUE(writeFileDurably(mark, {}));
    EXPECT_TRUE(start());
    EXPECT_FALSE(QFileInfo::exists(mark));
    EXPECT_EQ(QFileInfo(path).dir().entryList({u"*damaged-2*"_s}), QStringList());
}

TEST_F(SchemaTest, ADamagedStoreWhoseLogCannotMoveStaysWhereItIsWithItsJournals)
{
    database.reset();
    const QByteArray damaged(8192, 'x');
    const QByteArray log = "the log of the damaged store";
    ASSERT_TRUE(writeFileDurably(path, damaged) && writeFileDurably(path + "-wal"_L1, log)
                && writeFileDurably(path + "-shm"_L1, {}));
    const QString aside = QFileInfo(path).dir().filePath(u"database-damaged-1.db"_s);
    // A directory that is not empty stands where the log should go, so the log cannot be renamed
    // to that name.
    ASSERT_TRUE(QDir().mkpath(aside + "-wal/in the way"_L1));
    database.emplace();

    // Starts with another value, so that Damaged can only come from the call.
    StorageFault fault = StorageFault::Unknown;
    EXPECT_FALSE(BaseDAO().createAndUpdateDatabase(&fault));
    EXPECT_EQ(fault, StorageFault::Damaged);
    EXPECT_EQ(readFile(path), damaged);
    EXPECT_EQ(readFile(path + "-wal"_L1), log);
    EXPECT_TRUE(QFileInfo::exists(path + "-shm"_L1));
    // The file must not go without its log, which may hold commits that the file lacks. Nothing at
    // all has moved.
    EXPECT_FALSE(QFileInfo::exists(aside));
    EXPECT_FALSE(QFileInfo::exists(aside + "-shm"_L1));

    // A start killed before it moved the file left its log there, and a reader made an empty one beside the file since.
    database.reset();
    ASSERT_TRUE(QDir(aside + "-wal"_L1).removeRecursively() && QFile::rename(path + "-wal"_L1, aside + "-wal"_L1)
                && writeFileDurably(path + "-wal"_L1, {}));
    database.emplace();
    EXPECT_TRUE(BaseDAO().createAndUpdateDatabase());
    EXPECT_EQ(readFile(aside), damaged);
    // The log that was moved earlier is kept and not replaced by the empty one found beside the
    // file.
    EXPECT_EQ(readFile(aside + "-wal"_L1), log);
}

TEST_F(SchemaTest, AStoreThatIsHeldOrOnAFullDiskIsNeverSetAside)
{
    // One step behind, so the start has something to write and cannot succeed by finding nothing
    // to do.
    makeStore(1);
    database.reset();
    const auto bytes = readFile(path);
    const auto startWith = [&](auto&& condition) {
        database.emplace(std::chrono::milliseconds(50));
        // Keeps the lock or the full disk in force until the start has returned.
        const auto held = condition();
        return BaseDAO().createAndUpdateDatabase();
    };

    EXPECT_FALSE(startWith([&] {
        auto other = std::make_unique<DZDBConnection>(DatabaseFile{path}, DZDBConnection::Mode::Create);
        // In this mode the connection keeps its locks until it closes, so it must outlive the
        // lambda and is returned to startWith.
        other->execute(QueuedStatement(u"PRAGMA locking_mode = EXCLUSIVE"_s));
        EXPECT_FALSE(other->begin());
        return other;
    }));
    database.reset();
    EXPECT_FALSE(startWith([] { return std::make_unique<FullDisk>(); }));
    database.reset();

    // Neither failure is a sign of damage, so the file must stay in place byte for byte, still in
    // its older shape.
    EXPECT_TRUE(readFile(path) == bytes);
    EXPECT_EQ(QFileInfo(path).dir().entryList({u"*damaged*"_s}), QStringList());
}

} // namespace
} // namespace vz::test
