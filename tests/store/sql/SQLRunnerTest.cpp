/*
 * Exercises the write queue, the pooled reads and the transactions of one SQLite database through
 * a two-column table. The fixture creates the table in its constructor; a test then queues
 * statements, waits for the runner and compares what ids() reads back, or the events and error
 * that handlers left in the fixture. Handlers may run later than the call that queued them, so a
 * check made too early would see too little. Replacing the database member reopens the same data
 * as long as the data folder is unchanged.
 */
#include "store/sql/SQLRunner.h"

#include "store/sql/Database.h"
#include "store/sql/Transactions.h"
#include "support/Fixture.h"

using testing::ElementsAre;

namespace vz::test {
namespace {

const QString insert = u"INSERT INTO item (id, value) VALUES (?, ?)"_s;

class SQLRunnerTest : public Fixture {
protected:
    SQLRunnerTest()
    {
        WriteTransaction transaction;
        // The value column has no declared type, so SQLite keeps each value in the storage class
        // it was bound with. NOT NULL is needed because SQLite otherwise accepts null in a primary
        // key that is not INTEGER PRIMARY KEY, and one test counts on a null id being refused.
        transaction.execute(u"CREATE TABLE item (id INT PRIMARY KEY NOT NULL, value)"_s);
        EXPECT_TRUE(transaction.commit());
    }

    SQLRunner& runner() { return database->sqlRunner(); }
    QStringList ids() { return database->read(u"SELECT id FROM item ORDER BY id"_s).texts(); }
    static QueuedStatement item(Value id) { return QueuedStatement(insert, {id, u"x"_s}); }

    SQLRunner::ResultHandler note(const char* event)
    {
        return {&receiver, [this, event](const auto&) { events.push_back(event); }};
    }

    SQLRunner::ErrorHandler keepError()
    {
        return {&receiver, [this](const VZSQLError& failure) { error = failure; }};
    }

    // An optional lets a test call emplace, which destroys the old database and its runner before
    // the new one is built.
    std::optional<Database> database{std::in_place};
    std::vector<std::string> events;
    std::optional<VZSQLError> error;
};

TEST_F(SQLRunnerTest, ValuesReadBackAsTheyWereBound)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(1'700'000'000'123);
    const QString awkward = u"é'\0€😀"_s;
    const std::vector<Value> values{QString(), u""_s, awkward, -7, 0.25, QByteArray("a\0b", 3), moment, true};
    Batch batch;
    auto& rows = batch.addRepeated(insert);
    for (int id = 0; const Value& value : values)
        rows.addRow({id++, value});
    runner().executeModify(std::move(batch));
    runner().waitUntilIdle();

    const SQLResult result = database->read(u"SELECT value FROM item ORDER BY id"_s);
    ASSERT_EQ(result.rows.size(), values.size());
    // The first six values compare directly. SQLite has no storage class for dates or booleans, so
    // entries 6 and 7 are read through date() and flag(). The upper-case name shows that lookup
    // ignores case.
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(result.rows[index].value("VALUE"), values[index]);
    EXPECT_EQ(result.rows[6].date("value"), moment);
    EXPECT_TRUE(result.rows[7].flag("value"));
}

TEST_F(SQLRunnerTest, AListOfAnyLengthIsOneParameter)
{
    // NOT IN yields NULL, not true, once its list holds a NULL, so item 1 would survive if the
    // null string became SQL NULL. The second text contains JSON punctuation and must stay one
    // element.
    QStringList kept{QString(), u"\"), (\""_s};
    for (int id = 2; id < 50'000; ++id)
        kept.append(QString::number(id));
    runner().executeModify(item(1));
    runner().executeModify(item(49'999));
    runner().executeModifySingle(
        QueuedStatement(u"DELETE FROM item WHERE id NOT IN (SELECT value FROM json_each(:ids))"_s, {{":ids", kept}}));
    runner().waitUntilIdle();
    EXPECT_THAT(ids(), ElementsAre(u"49999"_s));
}

TEST_F(SQLRunnerTest, AFailedBatchLeavesNothingAndNamesItsStatement)
{
    Batch batch(item(1));
    // Repeats the primary key of the first statement, so the batch fails here: row 1 is rolled
    // back, row 3 does not appear, and the error carries this text with its value 1.
    batch.add(u"INSERT INTO item VALUES (:id, 0)"_s, {{":id", 1}});
    batch.add(item(3));
    runner().executeModify(std::move(batch), note("stored"), keepError());
    Batch repeated;
    auto& rows = repeated.addRepeated(insert);
    rows.addRow({4, 0});
    rows.addRow({nullptr, 0});
    // Without an error handler here, error still describes the first batch when it is checked.
    // Item 5 then shows that the queue goes on.
    runner().executeModify(std::move(repeated), note("stored"));
    runner().executeModify(item(5));
    runner().waitUntilIdle();

    EXPECT_THAT(events, ElementsAre());
    EXPECT_THAT(ids(), ElementsAre(u"5"_s));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->text, u"INSERT INTO item VALUES (:id, 0)"_s);
    EXPECT_THAT(error->parameters.values, ElementsAre(Value(1)));
}

TEST_F(SQLRunnerTest, HandlersFollowTheQueueAndTheCloseComesLast)
{
    runner().close({&receiver, [&] { events.push_back("closed unused"); }});
    runner().executeModify({}, note("empty"));
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("closed unused", "empty"));

    runner().executeModify(item(1), {&receiver, [&](const std::vector<SQLResult>& results) {
                                         EXPECT_EQ(results.at(0).lastInsertRowID, 1);
                                         EXPECT_EQ(results.at(0).rowsAffected, 1);
                                         events.push_back("first");
                                         runner().executeModify(item(3), note("third"));
                                     }});
    // Asked for ahead of the second and third batch, yet reported after both, even though the
    // third is queued from inside the first one's handler.
    runner().close({&receiver, [&] { events.push_back("closed"); }});
    runner().executeModify(item(2), note("second"));
    ASSERT_TRUE(waitFor([&] { return events.size() == 4; }));
    EXPECT_THAT(events, ElementsAre("first", "second", "third", "closed"));
}

TEST_F(SQLRunnerTest, ABatchWaitsForTheLockWhileReadsGoOn)
{
    WriteTransaction lock(DZDBConnection::Mode::Create);
    lock.execute(insert, {1, 0});
    Batch batch(item(2));
    batch.add(item(3));
    std::vector<int> steps;
    runner().executeModify(std::move(batch), note("stored"), keepError(),
                           {&receiver, [&](int done, int total) { steps.push_back(done * 10 + total); }});
    const SQLResult meanwhile = database->read(u"SELECT * FROM item"_s);
    EXPECT_TRUE(meanwhile.isEmpty() && !meanwhile.failed());

    ASSERT_TRUE(lock.commit());
    runner().waitUntilIdle();
    EXPECT_EQ(ids().size(), 3);
    // Each step is done * 10 + total, so 14 means one of four; the total is two more than the
    // batch's two statements.
    EXPECT_THAT(steps, ElementsAre(14, 24, 34, 44));
}

TEST_F(SQLRunnerTest, ALockThatStaysFailsBatchesAndTransactions)
{
    database.emplace(10ms);
    // Stays open to the end of the test, so neither the batch nor the second transaction can get
    // the write lock. It must follow emplace to lock the new database.
    const WriteTransaction lock(DZDBConnection::Mode::Create);
    runner().executeModify(item(1), note("stored"), keepError());
    runner().waitUntilIdle();
    EXPECT_TRUE(error);

    WriteTransaction second;
    EXPECT_TRUE(second.execute(insert, {2, 0}).failed());
    EXPECT_FALSE(second.commit());
}

TEST_F(SQLRunnerTest, BatchesFailWhenTheFileCannotBeOpened)
{
    device.dataFolder += "/missing"_L1;
    database.emplace();
    runner().connectionErrorHandler = {&receiver, [&](const auto&) { events.push_back("no connection"); }};
    runner().executeModify(item(1), note("stored"), keepError());
    runner().waitUntilIdle();
    EXPECT_TRUE(error);
    EXPECT_THAT(events, ElementsAre("no connection"));
    EXPECT_TRUE(database->read(u"SELECT 1"_s).failed());
}

TEST_F(SQLRunnerTest, QueuedWritesAreFinishedOnTheWayOut)
{
    for (int id = 0; id < 20; ++id)
        runner().executeModify(item(id));
    // No wait comes before this: destroying the old database has to finish the twenty queued
    // writes.
    database.emplace();
    EXPECT_EQ(ids().size(), 20);
}

TEST_F(SQLRunnerTest, ATransactionKeepsNothingUnlessAllOfItIsCommitted)
{
    WriteTransaction().execute(insert, {1, 0});
    WriteTransaction failing;
    failing.execute(insert, {2, 0});
    failing.execute(insert, {2, 0});
    // Valid by itself, but the duplicate id 2 before it has already spoiled the transaction, so
    // commit returns false and row 3 is not kept.
    failing.execute(insert, {3, 0});
    EXPECT_FALSE(failing.commit());
    EXPECT_THAT(ids(), ElementsAre());
}

TEST_F(SQLRunnerTest, ATransactionGivenUpOrFailedLeavesTheNextOneFree)
{
    WriteTransaction().execute(insert, {1, 0});
    {
        WriteTransaction failing;
        failing.execute(insert, {2, 0});
        failing.execute(insert, {2, 0});
        EXPECT_FALSE(failing.commit());
    }
    WriteTransaction next;
    next.execute(insert, {3, 0});
    EXPECT_TRUE(next.commit());
    EXPECT_THAT(ids(), ElementsAre(u"3"_s));
}

TEST_F(SQLRunnerTest, ATransactionThatCannotBeginLeavesTheOneInTheWayWhole)
{
    WriteTransaction outer;
    outer.execute(insert, {1, 0});
    {
        // The outer transaction is in the way, so this one cannot begin, and its end must not roll
        // back row 1 of the outer.
        WriteTransaction inner;
        EXPECT_TRUE(inner.execute(insert, {2, 0}).failed());
        EXPECT_FALSE(inner.commit());
    }
    EXPECT_TRUE(outer.commit());
    EXPECT_THAT(ids(), ElementsAre(u"1"_s));
}

TEST_F(SQLRunnerTest, AReadTransactionSeesOneState)
{
    {
        const ReadTransaction outer;
        {
            const ReadTransaction inner;
            EXPECT_THAT(ids(), ElementsAre());
        }
        runner().executeModify(item(1));
        runner().waitUntilIdle();
        EXPECT_THAT(ids(), ElementsAre());
    }
    EXPECT_THAT(ids(), ElementsAre(u"1"_s));
}

TEST_F(SQLRunnerTest, PooledReadsFollowTheRunningBatchOnAtMostFiveConnections)
{
    runner().executeModify(item(1));
    int rowsSeen = 0;
    for (int read = 0; read < 12; ++read) {
        runner().execute(QueuedStatement(u"SELECT * FROM item"_s),
                         {&receiver, [&](const SQLResult& result) { rowsSeen += int(result.rows.size()); }});
    }
    runner().execute(QueuedStatement(u"DELETE FROM item"_s), {}, keepError());
    runner().waitUntilIdle();
    // Twelve reads of one row each add up to 12 only if they all ran after the queued insert.
    EXPECT_EQ(rowsSeen, 12);
    EXPECT_EQ(runner().numConnections(), 5);
    EXPECT_TRUE(error);
}

TEST_F(SQLRunnerTest, MaintenanceSucceeds)
{
    int successes = 0;
    database->analyze({&receiver, [&] { ++successes; }});
    database->compact({&receiver, [&] { ++successes; }});
    runner().waitUntilIdle();
    EXPECT_EQ(successes, 2);
}

} // namespace
} // namespace vz::test
