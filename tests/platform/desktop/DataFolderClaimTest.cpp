/*
 * Checks that one running instance at a time holds a data folder and that later starts pass their
 * links to it. A claim returns nothing when the start may go on, or an exit when another instance
 * has the folder. Trouble with the folder does not stop the start: it is reported apart, as a
 * fault. The claim lasts as long as its object, so scopes and temporaries decide when a folder is
 * free again.
 */
#include "platform/desktop/DataFolderClaim.h"

#include "support/Faults.h"
#include "support/Fixture.h"

#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vz::test {
namespace {

/// While it lives, not even root may create a file in the folder.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& folder) : m_folder(QFile::encodeName(folder))
    {
        ::chmod(m_folder.constData(), 0500);
        // Root is not bound by the mode bits, so the folder is marked immutable as well.
        if (::geteuid() == 0)
            m_isImmutable = setImmutable(true);
    }
    ~ReadOnlyFolder()
    {
        // The flag has to go first, because the mode of an immutable folder cannot be changed.
        if (m_isImmutable)
            setImmutable(false);
        ::chmod(m_folder.constData(), 0700);
    }
    // False when the tests run as root and the file system did not take the flag; the caller then
    // skips its test.
    bool holds() const { return ::geteuid() != 0 || m_isImmutable; }

private:
    bool setImmutable(bool isImmutable) const
    {
        const int folder = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY);
        int flags = 0;
        // The present flags are read first so that the change touches one bit and keeps the
        // others.
        bool isSet = folder >= 0 && ::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isSet = isSet && ::ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
        if (folder >= 0)
            ::close(folder);
        return isSet;
    }

    QByteArray m_folder;
    bool m_isImmutable = false;
};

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
        // Lets the links arrive before anyone has asked for them; they must be kept until then.
        processEvents();

        running.deliverLinks({&receiver, [&](const QString& link) { links.append(link); }});
        // Three starts give two links, because the one without a link delivers nothing.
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
    // The second claim is made while the disk is still full. The disk is freed before the checks,
    // so a failing one does not leave early with it full.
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
    // The claim is a temporary that ends with the statement, which frees the folder for the next
    // one.
    EXPECT_FALSE(DataFolderClaim(device.dataFolder).claim({}));
    EXPECT_EQ(QFile::permissions(device.dataFolder), owner);

    QFile::setPermissions(device.dataFolder, owner | QFile::WriteOther);
    DataFolderClaim everybodys(device.dataFolder);
    EXPECT_FALSE(everybodys.claim({}));
    EXPECT_EQ(everybodys.fault(), StorageFault::NotOwnersAlone);
}

TEST_F(DataFolderClaimTest, ThatCannotBeWrittenToIsToldSo)
{
    for (const bool hasBeenUsed : {false, true}) {
        // The second round starts with the files that an earlier claim left behind, and they must
        // not hide that the folder is now read-only.
        if (hasBeenUsed)
            ASSERT_FALSE(DataFolderClaim(device.dataFolder).claim({}));
        const ReadOnlyFolder readOnly(device.dataFolder);
        if (!readOnly.holds())
            GTEST_SKIP() << "Root can write to any folder here.";
        DataFolderClaim claim(device.dataFolder);
        EXPECT_FALSE(claim.claim({}));
        EXPECT_EQ(claim.fault(), StorageFault::ReadOnly) << hasBeenUsed;
    }
}

} // namespace
} // namespace vz::test
