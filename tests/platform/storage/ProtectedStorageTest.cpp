/*
 * Seals a secret and unseals it with other ProtectedStorage objects, which stand for a restart,
 * another device or a keychain that gives no answer. The key comes from a file in the data folder
 * or, where a callback is passed, from that callback. Whatever cannot be decrypted has to come
 * back as a null string.
 */
#include "platform/storage/ProtectedStorage.h"

#include "support/Fixture.h"

#include <QDir>

namespace vz::test {
namespace {

using ProtectedStorageTest = Fixture;

const QString secret = u"sécret"_s;

TEST_F(ProtectedStorageTest, UnsealsAfterARestartWithAnOwnerOnlyKey)
{
    const QString sealed = protectedStorage.seal(secret);
    EXPECT_NE(sealed, protectedStorage.seal(secret));
    // The letters after the é are the same bytes in Latin-1 and UTF-8, so the search finds plain
    // text in either encoding.
    EXPECT_FALSE(QByteArray::fromBase64(sealed.toLatin1()).contains("cret"));
    EXPECT_EQ(ProtectedStorage(device.dataFolder).unseal(sealed), secret);
    EXPECT_FALSE(QFile::permissions(device.dataFolder + "/storage.key"_L1) & (QFile::ReadGroup | QFile::ReadOther));

    EXPECT_TRUE(protectedStorage.seal({}).isNull());
    EXPECT_FALSE(protectedStorage.unseal(protectedStorage.seal(u""_s)).isNull());
}

TEST_F(ProtectedStorageTest, WhatDoesNotDecryptIsAbsent)
{
    const QTemporaryDir otherDevice;
    const QString foreign = ProtectedStorage(otherDevice.path()).seal(secret);
    QString altered = protectedStorage.seal(secret);
    // Switches between two letters, because writing a fixed one would change nothing whenever it
    // already stood there.
    altered[40] = altered[40] == u'A' ? u'B' : u'A';

    for (const QString& sealed : {foreign, altered, altered.left(20), secret, QString()})
        EXPECT_TRUE(protectedStorage.unseal(sealed).isNull());
}

TEST_F(ProtectedStorageTest, AKeychainThatIsSilentOnceCostsNoSecret)
{
    QByteArray kept;
    // Keeps the first key it is offered and returns that one from then on, whatever key is offered
    // later.
    const auto keychain = [&](const QByteArray& newKey) { return kept.isEmpty() ? kept = newKey : kept; };
    const auto silent = [](const QByteArray&) { return QByteArray(); };
    const QString sealed = ProtectedStorage(device.dataFolder, keychain).seal(secret);

    EXPECT_TRUE(ProtectedStorage(device.dataFolder, silent).unseal(sealed).isNull());
    EXPECT_EQ(ProtectedStorage(device.dataFolder, keychain).unseal(sealed), secret);
    // With a keychain callback no key file may appear in the folder, not even after the silent
    // answer. A substitute key made then could not open what was sealed before.
    EXPECT_TRUE(QDir(device.dataFolder).isEmpty());
}

} // namespace
} // namespace vz::test
