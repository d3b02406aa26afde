/*
 * Compresses content in one call, in parts and piece by piece, and checks that each way gives one
 * ordinary zlib stream. Streams are read back with zlib::uncompressed, which takes a size limit,
 * and in two tests with the library's own uncompress, which knows nothing of parts. The remaining
 * tests take memory away during compression, and compress in a forked child after the parent has
 * already done so.
 */
#include "platform/storage/Zlib.h"

#include "support/Faults.h"
#include "support/Fixture.h"

#include <zlib.h>

#include <unistd.h>

namespace vz::test {
namespace {

/// Numbers and ratings, which compress about as well as a snapshot.
QByteArray ratedLines(qsizetype size)
{
    QByteArray content;
    for (int number = 0; content.size() < size; ++number)
        content += QByteArray::number(number * 7919 % 100'003) + (number % 3 == 0 ? " rated 10\n"_ba : " N/A\n"_ba);
    return content;
}

TEST(ZlibTest, ReadsAPlainStreamButNotOneThatIsCutShortOrDamaged)
{
    QByteArray stream = QByteArray::fromHex("7801 01 0100 FEFF 61 00620062");
    EXPECT_EQ(zlib::uncompressed(stream, 1), "a"_ba);

    // The longest of these prefixes lacks just the last byte of the checksum, so having all the
    // content is not enough for success.
    for (qsizetype size = 0; size < stream.size(); ++size)
        EXPECT_FALSE(zlib::uncompressed(stream.first(size), 1)) << size;
    // The letter stands uncompressed in the stream, so after the swap the stream still parses and
    // its checksum alone gives the damage away.
    EXPECT_FALSE(zlib::uncompressed(stream.replace('a', 'b'), 1));
}

TEST(ZlibTest, ContentReadsBackUpToTheSizeLimit)
{
    const QByteArray content = "rating "_ba.repeated(50'000);
    const QByteArray stream = zlib::compressed(content).value();

    EXPECT_LT(stream.size(), content.size() / 10);
    EXPECT_TRUE(zlib::uncompressed(stream, content.size()) == content);
    // One byte too few in the limit must give no result at all, not content cut to 349,999 bytes.
    EXPECT_FALSE(zlib::uncompressed(stream, content.size() - 1));
}

TEST(ZlibTest, ALargeContentCompressedInPartsIsOneStreamAsSmallAsWhole)
{
    const QByteArray content = ratedLines(3'000'000);
    const QByteArray stream = zlib::compressed(content).value();

    EXPECT_TRUE(zlib::uncompressed(stream, content.size()) == content);
    // Goes in as the room in the buffer and comes back as the number of bytes written.
    uLongf size = uLongf(content.size());
    QByteArray plain(content.size(), Qt::Uninitialized);
    // uncompress stops at the end of the first stream. Had the parts been separate streams, the
    // rest of the buffer would stay unfilled and the comparison below would fail.
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &size, reinterpret_cast<const Bytef*>(stream.data()),
                         uLong(stream.size())),
              Z_OK);
    EXPECT_TRUE(plain == content);

    uLongf wholeSize = compressBound(uLong(content.size()));
    QByteArray whole(qsizetype(wholeSize), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(whole.data()), &wholeSize, reinterpret_cast<const Bytef*>(content.data()),
              uLong(content.size()), Z_BEST_SPEED);
    // Splitting may cost at most one percent over a single run of the library at its fastest
    // level.
    EXPECT_LT(double(stream.size()), 1.01 * double(wholeSize));
}

TEST(ZlibTest, BytesCompressedAsTheyArriveInPiecesAreOnePlainStream)
{
    const QByteArray content = ratedLines(600'000);

    // No piece, one short piece, and pieces that end a part exactly, fall short of one, or hold several.
    const struct {
        qsizetype size;
        qsizetype pieceSize;
    } cases[]{{0, 1}, {1000, 1000}, {128 * 1024, 64 * 1024}, {content.size(), 1000}, {content.size(), 300'000}};
    for (const auto& [size, pieceSize] : cases) {
        const QByteArray whole = content.first(size);
        zlib::Compression compression;
        // The last piece is cut to what remains. For size 0 the loop does not run, so finish() has
        // to make a valid stream without any add().
        for (qsizetype begin = 0; begin < whole.size(); begin += pieceSize)
            compression.add(QByteArrayView(whole).sliced(begin, std::min(pieceSize, whole.size() - begin)));
        const QByteArray stream = compression.finish().value();

        uLongf plainSize = uLongf(whole.size());
        QByteArray plain(whole.size(), Qt::Uninitialized);
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(plain.data()), &plainSize,
                             reinterpret_cast<const Bytef*>(stream.data()), uLong(stream.size())),
                  Z_OK)
            << size << " in pieces of " << pieceSize;
        EXPECT_TRUE(plain.first(qsizetype(plainSize)) == whole) << size << " in pieces of " << pieceSize;
        // The 16 bytes are for the smallest cases, where five percent of the stream is less than a
        // byte or two.
        EXPECT_LT(double(stream.size()), 1.05 * double(zlib::compressed(whole)->size()) + 16);
    }
}

TEST(ZlibTest, WithoutMemoryThereIsNoStreamAndNoExceptionAndAfterwardsAllIsAsBefore)
{
    const QByteArray content = ratedLines(3'000'000);
    constexpr qsizetype pieceSize = 100'000;
    // In one go, in parts on other threads, and as the bytes arrive.
    const std::function<std::optional<QByteArray>()> ways[] = {
        [&] { return zlib::compressed(content.first(1000)); },
        [&] { return zlib::compressed(content); },
        [&] {
            zlib::Compression compression;
            for (qsizetype begin = 0; begin < content.size(); begin += pieceSize)
                compression.add(QByteArrayView(content).sliced(begin, std::min(pieceSize, content.size() - begin)));
            return compression.finish();
        },
    };
    for (std::size_t way = 0; way < std::size(ways); ++way) {
        {
            // Lives for this block alone, so the same call below it runs with memory again and
            // shows that nothing was left broken.
            const ZlibWithoutMemory shortage;
            // For the third way the failure has to be remembered inside the Compression, since
            // add() is called without looking at a result and finish() is where it shows.
            EXPECT_FALSE(ways[way]().has_value()) << way;
        }
        const auto stream = ways[way]();
        ASSERT_TRUE(stream) << way;
        EXPECT_TRUE(zlib::uncompressed(*stream, content.size()).has_value()) << way;
    }
}

TEST(ZlibTest, AProcessForkedAfterItsParentCompressedInPartsCompressesInPartsToo)
{
    const QByteArray content = ratedLines(3'000'000);
    // Compresses in the parent first, so that any threads kept for the parts exist before the
    // fork. A forked child has just the thread that called fork, and must not wait for the others.
    ASSERT_TRUE(zlib::uncompressed(zlib::compressed(content).value(), content.size()) == content);

    runInOtherProcess([&] {
        alarm(20); // A part that no thread of the child takes would keep it waiting.
        zlib::Compression compression;
        compression.add(content);
        // A failed expectation in the child would not reach the parent's test result, so the exit
        // status carries it. _exit also skips the exit handlers that the child inherited.
        if (zlib::uncompressed(zlib::compressed(content).value(), content.size()) != content
            || zlib::uncompressed(compression.finish().value(), content.size()) != content)
            _exit(EXIT_FAILURE);
    });
}

} // namespace
} // namespace vz::test
