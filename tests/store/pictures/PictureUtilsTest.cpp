/*
 * Saves, resolves and deletes picture files through the app-storage paths that records hold in
 * place of real file names. A path must lead to a file directly inside the images folder; anything
 * else resolves to null and deletes nothing.
 */
#include "store/pictures/PictureUtils.h"

#include "platform/storage/DurableFile.h"
#include "support/store/StoreFixture.h"

#include <QFile>

namespace vz::test {
namespace {

using namespace PictureUtils;
using PictureUtilsTest = StoreFixture;

TEST_F(PictureUtilsTest, PicturesOfTheSameMomentGetFilesOfTheirOwn)
{
    // A name made from the time alone could be the same for both saves, and the second would
    // overwrite the first.
    const QString first = savePictureToDisk("one", picturePrefix);
    const QString second = savePictureToDisk("two", picturePrefix);
    EXPECT_THAT(first.toStdString(), testing::MatchesRegex(R"(app-storage:/images/IMG[0-9]+\.jpg)"));
    EXPECT_EQ(readFile(resolvePicturePath(first)), "one");

    deletePictureFromDisk(first);
    waitForWrites();
    EXPECT_FALSE(isPictureInImagesDirectory(first));
    EXPECT_EQ(readFile(resolvePicturePath(second)), "two");
}

TEST_F(PictureUtilsTest, APictureThatCannotBeWrittenHasNoPath)
{
    // A plain file now has the folder's name, so the folder cannot be created.
    ASSERT_TRUE(writeFileDurably(device.dataFolder + "/images"_L1, "in the way"));
    EXPECT_TRUE(savePictureToDisk("one", picturePrefix).isNull());
}

TEST_F(PictureUtilsTest, NoPathReachesOutsideTheFolder)
{
    const QString secret = device.dataFolder + "/secret"_L1;
    ASSERT_TRUE(writeFileDurably(secret, "key"));
    // Creates the images folder, so that paths climbing out of it through ".." could really reach
    // the file.
    savePictureToDisk("one", picturePrefix);

    for (const QString& path :
         {QString(), secret, u"file://"_s + secret, u"app-storage:/secret"_s, u"app-storage:/images/"_s,
          u"app-storage:/images/.."_s, u"app-storage:/images/../secret"_s, u"app-storage:/images/a/../../secret"_s,
          u"app-storage:/images/a\\..\\..\\secret"_s, u"app-storage:/images/a%2F..%2Fsecret"_s,
          u"app-storage:/images/"_s + secret, u"x/app-storage:/images/a.jpg"_s, u"app-storage:/images/a.jpg\n"_s}) {
        EXPECT_TRUE(resolvePicturePath(path).isNull()) << qPrintable(path);
        // Deleting must refuse the path too, not just resolving.
        deletePictureFromDisk(path);
        waitForWrites();
    }
    EXPECT_TRUE(QFile::exists(secret));
}

} // namespace
} // namespace vz::test
