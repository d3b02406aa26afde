/*
 * Drives the store through changes, flushes, a full disk and simulated crashes, and judges the
 * outcome by what a second store on the same folder reads. The fixture's own store shows pending
 * changes at once, while the second one knows just what a flush has put on disk. Most checks
 * therefore compare the two before and after flush().
 */
#include "platform/storage/PersistenceStore.h"

#include "support/Faults.h"
#include "support/Fixture.h"

#include <QDir>

namespace vz::test {
namespace {

class PersistenceStoreTest : public Fixture {
protected:
    std::optional<QByteArray> afterRestart(const QString& name)
    {
        // Builds a new store for every call, so nothing held in memory by the fixture's store can
        // leak into the answer.
        return PersistenceStore(device.dataFolder).value(name);
    }

    bool save(const QString& name, const QByteArray& value)
    {
        persistence.setValue(name, value);
        return persistence.flush();
    }

    const QString key = u"insp1"_s;
    const QByteArray large = QByteArray(100'000, 'x');
};

TEST_F(PersistenceStoreTest, ChangesShowAtOnceAndLastOnceFlushed)
{
    persistence.setValue(key, "one");
    EXPECT_EQ(persistence.value(key), "one");
    EXPECT_EQ(persistence.keys(), QStringList(key));
    EXPECT_EQ(afterRestart(key), std::nullopt);
    ASSERT_TRUE(persistence.flush());

    persistence.remove(key);
    // Removing a key that was never stored must neither add it to the keys nor make the next flush
    // fail.
    persistence.remove(u"never stored"_s);
    EXPECT_FALSE(persistence.contains(key));
    EXPECT_EQ(persistence.keys(), QStringList());
    EXPECT_EQ(PersistenceStore(device.dataFolder).keys(), QStringList(key));
    EXPECT_EQ(afterRestart(key), "one");
    ASSERT_TRUE(persistence.flush());
    EXPECT_EQ(afterRestart(key), std::nullopt);
}

TEST_F(PersistenceStoreTest, AFailedFlushKeepsThePreviousValueAndIsMadeUpFor)
{
    ASSERT_TRUE(save(u"unchanged"_s, large));
    {
        // The stored 100,000 bytes of "unchanged" are far above this limit of 1000, so a flush
        // that wrote every key again would fail even for the six bytes of "before".
        const FullDisk disk(1000);
        EXPECT_TRUE(save(key, "before")) << "only the changed key is written";
        persistence.setValue(key, large);
        QString error;
        EXPECT_FALSE(persistence.flush(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(afterRestart(key), "before");

    // No value is set again here, so this passes on to disk what the failed flush had to keep
    // pending.
    EXPECT_TRUE(persistence.flush());
    EXPECT_EQ(afterRestart(key), large);
}

TEST_F(PersistenceStoreTest, ACrashAtAnyStepLeavesTheOldValueOrTheNew)
{
    QSet<QByteArray> found;
    ASSERT_TRUE(save(key, "before"));
    for (int step = 0; crashAtStep(step, [&] { save(key, "after"); }); ++step) {
        // A missing value is recorded as "lost", which makes the final comparison fail instead of
        // passing unnoticed.
        found.insert(afterRestart(key).value_or("lost"));
        // Puts the old value back, so that the next step again starts from "before".
        ASSERT_TRUE(save(key, "before"));
    }
    // Both values have to turn up. With just one of them, the steps would not have covered both
    // sides of the replacement.
    EXPECT_THAT(found, testing::UnorderedElementsAre("before", "after"));
}

TEST_F(PersistenceStoreTest, NoKeyLeavesTheFolderOrMeetsAnother)
{
    // "/out" and "%2Fout" would meet if the slash were escaped as %2F and the percent sign left as
    // it is.
    const QStringList keys{u"../out"_s, u"/out"_s, u"%2Fout"_s, u".."_s, u""_s, u"a"_s, u"a.value.part"_s};
    for (const QString& each : keys)
        ASSERT_TRUE(save(each, each.toUtf8()));
    for (const QString& each : keys)
        EXPECT_EQ(afterRestart(each), each.toUtf8());
    QStringList sorted = keys;
    sorted.sort();
    EXPECT_EQ(PersistenceStore(device.dataFolder).keys(), sorted);
    EXPECT_EQ(QDir(device.dataFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

} // namespace
} // namespace vz::test
