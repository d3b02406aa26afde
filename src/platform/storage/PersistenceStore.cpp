#include "platform/storage/PersistenceStore.h"

#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <QFileInfo>
#include <QUrl>

namespace vz {

PersistenceStore::PersistenceStore(const QString& storageDirectory) : m_folder(storageDirectory + "/persistence/"_L1) {}

bool PersistenceStore::contains(const QString& key) const
{
    const auto change = m_changes.find(key);
    return change == m_changes.end() ? QFileInfo::exists(pathOf(key)) : change->second.has_value();
}

std::optional<QByteArray> PersistenceStore::value(const QString& key) const
{
    const auto change = m_changes.find(key);
    return change == m_changes.end() ? readFile(pathOf(key)) : change->second;
}

void PersistenceStore::setValue(const QString& key, QByteArray value)
{
    m_changes[key] = std::move(value);
}

void PersistenceStore::remove(const QString& key)
{
    m_changes[key] = std::nullopt;
}

bool PersistenceStore::flush(QString* error)
{
    // Removals go first: they make room on a full disk.
    std::erase_if(m_changes,
                  [&](const auto& change) { return !change.second && removeFileDurably(pathOf(change.first), error); });
    std::erase_if(m_changes, [&](const auto& change) {
        return change.second && writeFileDurably(pathOf(change.first), *change.second, error);
    });
    return m_changes.empty();
}

QString PersistenceStore::pathOf(const QString& key) const
{
    return m_folder + QString::fromLatin1(QUrl::toPercentEncoding(key, {}, ".")) + ".value"_L1;
}

} // namespace vz
