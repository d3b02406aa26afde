#pragma once

#include "platform/Ambient.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace vz {

/// Byte arrays by key, one file for each. Changes are read back at once, but last only when they have been flushed.
class PersistenceStore : public Ambient<PersistenceStore> {
public:
    explicit PersistenceStore(const QString& storageDirectory);

    /// Also true for a value that cannot be read just now.
    bool contains(const QString& key) const;
    /// Nothing when there is no such key or its value cannot be read.
    std::optional<QByteArray> value(const QString& key) const;
    /// Every key that has a value, also one that cannot be read just now.
    QStringList keys() const;

    void setValue(const QString& key, QByteArray value);
    void remove(const QString& key);
    /// Forgets a change that has not been flushed.
    void revert(const QString& key) { m_changes.erase(key); }

    /// Brings the changed keys to the disk, each atomically. One that fails keeps its previous value there and its new
    /// one here, for the next flush to try again. Then `errno` holds the cause of the first failure.
    [[nodiscard]] bool flush(QString* error = nullptr);

private:
    QString pathOf(const QString& key) const;

    QString m_folder;
    std::map<QString, std::optional<QByteArray>> m_changes; ///< Nothing stands for a removal.
};

} // namespace vz
