#include "platform/desktop/DataFolderClaim.h"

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

TEST_F(DataFolderClaimTest, MakesTheFolderOwnerOnlyUnlessItIsEverybodys)
{
    const auto owner = QFile::permissions(device.dataFolder);
    QFile::setPermissions(device.dataFolder, owner | QFile::ReadOther);
    EXPECT_FALSE(DataFolderClaim(device.dataFolder).claim({}));
    EXPECT_EQ(QFile::permissions(device.dataFolder), owner);

    QFile::setPermissions(device.dataFolder, owner | QFile::WriteOther);
    EXPECT_NE(DataFolderClaim(device.dataFolder).claim({}).value_or(EarlyExit()).code, 0);
}

} // namespace
} // namespace vz::test
