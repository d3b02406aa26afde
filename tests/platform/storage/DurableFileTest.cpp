/*
 * Lets eight threads ask for one nested folder at the same moment, and asks for a folder below a
 * regular file, to pin what makeFolderDurably returns and reports in both cases.
 */
#include "platform/storage/DurableFile.h"

#include "support/Fixture.h"

#include <QDir>

#include <barrier>
#include <cerrno>
#include <thread>

namespace vz::test {
namespace {

using DurableFileTest = Fixture;

TEST_F(DurableFileTest, FoldersMadeByThreadsAtOnceAreMadeForEachOfThem)
{
    constexpr int threadCount = 8;
    for (int round = 0; round < 20; ++round) {
        const QString folder = device.dataFolder + u"/round-%1/a/b/c"_s.arg(round);
        std::barrier started(threadCount);
        std::vector<QString> errors(threadCount);
        // Holds char because std::vector<bool> packs its elements into shared words, where threads
        // writing neighbouring elements would race.
        std::vector<char> made(threadCount);
        {
            // The threads join as this vector goes out of scope, so the results below are complete
            // when they are read.
            std::vector<std::jthread> threads;
            for (int each = 0; each < threadCount; ++each)
                threads.emplace_back([&, each] {
                    started.arrive_and_wait();
                    made[each] = makeFolderDurably(folder, &errors[each]);
                });
        }
        for (int each = 0; each < threadCount; ++each)
            EXPECT_TRUE(made[each]) << errors[each].toStdString();
        ASSERT_TRUE(QFileInfo(folder).isDir());
    }
}

TEST_F(DurableFileTest, AFileWhereAFolderBelongsIsNamed)
{
    const QString folder = device.dataFolder + "/pictures"_L1;
    ASSERT_TRUE(writeFileDurably(folder, "a file"));
    QString error;
    EXPECT_FALSE(makeFolderDurably(folder + "/inner"_L1, &error));
    // Has to stay right after the call, since later library calls may overwrite errno.
    EXPECT_EQ(errno, ENOTDIR);
    EXPECT_THAT(error.toStdString(), testing::HasSubstr(folder.toStdString()));
}

} // namespace
} // namespace vz::test
