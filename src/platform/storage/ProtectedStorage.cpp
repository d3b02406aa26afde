/*
 * Seals texts with libsodium's secretbox under one key, which the constructor takes from the key
 * file, else from the keychain, else makes at random. A sealed text is the Base64 of the nonce
 * followed by the tag and the ciphertext, so unsealing needs only the key besides. A random key is
 * not stored at first; each sealing tries to store it until that succeeds.
 */
#include "platform/storage/ProtectedStorage.h"

#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <sodium.h>

#include <cerrno>

namespace vz {

namespace {

constexpr qsizetype keySize = crypto_secretbox_KEYBYTES;
constexpr qsizetype nonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16 this is 40, so a text of 5 bytes takes 45 before
// Base64.
constexpr qsizetype overhead = nonceSize + crypto_secretbox_MACBYTES;

QByteArray randomBytes(qsizetype count)
{
    QByteArray result(count, Qt::Uninitialized);
    randombytes_buf(result.data(), count);
    return result;
}

const unsigned char* bytes(const QByteArray& array)
{
    return reinterpret_cast<const unsigned char*>(array.constData());
}

unsigned char* writableBytes(QByteArray& array)
{
    return reinterpret_cast<unsigned char*>(array.data());
}

} // namespace

ProtectedStorage::ProtectedStorage(const QString& storageDirectory, const Keychain& keychain)
    : m_keyFile(storageDirectory + "/storage.key"_L1), m_key(readFile(m_keyFile).value_or(QByteArray()))
{
    // Has to come before any random bytes are drawn. A positive result means that the library was
    // already initialised.
    if (sodium_init() < 0)
        qFatal("The encryption library cannot start.");

    if (m_key.size() != keySize && keychain)
        m_key = keychain(randomBytes(keySize));
    // Decided before the random key is made, so that such a key counts as not stored.
    m_isKeyStored = m_key.size() == keySize;
    if (!m_isKeyStored)
        m_key = randomBytes(keySize);
}

QString ProtectedStorage::seal(const QString& text)
{
    if (text.isNull())
        return {};
    // While the key cannot be stored, what it seals is readable until the application ends and absent afterwards.
    keepsItsKey();

    const QByteArray plain = text.toUtf8();
    // A nonce must not serve twice under the same key, so each text gets a new one.
    const QByteArray nonce = randomBytes(nonceSize);
    QByteArray box(plain.size() + crypto_secretbox_MACBYTES, Qt::Uninitialized);
    crypto_secretbox_easy(writableBytes(box), bytes(plain), plain.size(), bytes(nonce), bytes(m_key));
    return QString::fromLatin1((nonce + box).toBase64());
}

Stored ProtectedStorage::keepsItsKey()
{
    if (m_isKeyStored)
        return Stored::done();
    if (!writeFileDurably(m_keyFile, m_key))
        return storageFaultOf(errno);
    m_isKeyStored = true;
    return Stored::done();
}

QString ProtectedStorage::unseal(const QString& sealed) const
{
    const QByteArray stored = QByteArray::fromBase64(sealed.toLatin1());
    if (stored.size() < overhead)
        return {};
    const QByteArray box = stored.sliced(nonceSize);
    QByteArray plain(stored.size() - overhead, Qt::Uninitialized);
    // The nonce is read from the start of `stored`. A wrong key or a changed byte fails the check
    // of the tag.
    if (crypto_secretbox_open_easy(writableBytes(plain), bytes(box), box.size(), bytes(stored), bytes(m_key)) != 0)
        return {};
    // An empty text comes back empty but not null, since null means absent.
    return plain.isEmpty() ? u""_s : QString::fromUtf8(plain);
}

} // namespace vz
