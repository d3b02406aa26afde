#include "platform/desktop/DataFolderClaim.h"

#include "support/Faults.h"
#include "support/Fixture.h"

#include <QFile>

namespace vz::test {
namespace {

using DataFolderClaimTest = Fixture;

TEST_F(DataFolderClaimTest, ALaterStartHandsItsLinkToTheRunningOne)
{
    const QString folder = device.dataFolder + "/new/data"_L1;
    QStringList links;
    {
        DataFolderClaim running(folder);
        ASSERT_FALSE(running.claim(u"app://1"_s));
        for (const QString& link : {QString(), u"app://2"_s}) {
            const auto exit = DataFolderClaim(folder).claim(link);
            ASSERT_TRUE(exit);
            EXPECT_EQ(exit->code, 0);
        }
        processEvents();

        running.deliverLinks({&receiver, [&](const QString& link) { links.append(link); }});
        ASSERT_TRUE(waitFor([&] { return links.size() >= 2; }));
        EXPECT_THAT(links, testing::ElementsAre(u"app://1"_s, u"app://2"_s));
    }
    EXPECT_FALSE(DataFolderClaim(folder).claim({})) << "free again";
}

TEST_F(DataFolderClaimTest, IsHeldOnAFullDiskWithAnOwnerOnlyLock)
{
    std::optional<FullDisk> fullDisk(std::in_place);
    DataFolderClaim running(device.dataFolder);
    ASSERT_FALSE(running.claim({}));
    EXPECT_FALSE(running.fault());
    const auto later = DataFolderClaim(device.dataFolder).claim({});
    fullDisk.reset();
    ASSERT_TRUE(later) << "held";
    EXPECT_EQ(QFile::permissions(device.dataFolder + "/instance.lock"_L1),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

TEST_F(DataFolderClaimTest, MakesTheFolderOwnerOnlyUnlessItIsEverybodys)
{
    const auto owner = QFile::permissions(device.dataFolder);
    QFile::setPermissions(device.dataFolder, owner | QFile::ReadOther);
    EXPECT_FALSE(DataFolderClaim(device.dataFolder).claim({}));
    EXPECT_EQ(QFile::permissions(device.dataFolder), owner);

    QFile::setPermissions(device.dataFolder, owner | QFile::WriteOther);
    DataFolderClaim everybodys(device.dataFolder);
    EXPECT_FALSE(everybodys.claim({}));
    EXPECT_EQ(everybodys.fault(), StorageFault::NotOwnersAlone);
}

} // namespace
} // namespace vz::test
