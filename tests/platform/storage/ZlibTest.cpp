#include "platform/storage/Zlib.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

TEST(ZlibTest, ReadsAPlainStreamButNotOneThatIsCutShortOrDamaged)
{
    QByteArray stream = QByteArray::fromHex("7801 01 0100 FEFF 61 00620062");
    EXPECT_EQ(zlib::uncompressed(stream, 1), "a"_ba);

    for (qsizetype size = 0; size < stream.size(); ++size)
        EXPECT_FALSE(zlib::uncompressed(stream.first(size), 1)) << size;
    EXPECT_FALSE(zlib::uncompressed(stream.replace('a', 'b'), 1));
}

TEST(ZlibTest, ContentReadsBackUpToTheSizeLimit)
{
    const QByteArray content = "rating "_ba.repeated(50'000);
    const QByteArray stream = zlib::compressed(content);

    EXPECT_LT(stream.size(), content.size() / 10);
    EXPECT_TRUE(zlib::uncompressed(stream, content.size()) == content);
    EXPECT_FALSE(zlib::uncompressed(stream, content.size() - 1));
}

} // namespace
} // namespace vz::test
