#pragma once

#include "platform/Ambient.h"
#include "platform/storage/StorageFault.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace vz {

/// Encrypts secrets for storing, with a key that never leaves this device.
class ProtectedStorage : public Ambient<ProtectedStorage> {
public:
    /// Gives the key that it keeps, having stored `newKey` if it kept none; an empty one when it does not answer.
    using Keychain = std::function<QByteArray(const QByteArray& newKey)>;

    /// The keychain is asked here and never later. Without its answer the key lies in an owner-only file, made when
    /// the first text is sealed.
    explicit ProtectedStorage(const QString& storageDirectory, const Keychain& keychain = {});

    /// The text in a form that can lie in a database column, different each time. Absent for an absent text.
    QString seal(const QString& text);
    /// Absent for anything that was not sealed with this key.
    QString unseal(const QString& sealed) const;
    /// Whether what it seals can still be unsealed after a restart, and if not, why the key could not be stored. Tries
    /// to store it if that failed before.
    Stored keepsItsKey();

private:
    QString m_keyFile;
    QByteArray m_key;
    bool m_isKeyStored = false;
};

} // namespace vz
