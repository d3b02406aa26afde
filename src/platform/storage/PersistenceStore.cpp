/*
 * Lays a map of unflushed changes over a folder of files. Reading asks the map first and the key's
 * file only when the map has no entry, so a pending removal hides a file that still exists.
 * Flushing carries the entries out as durable file changes and drops those that succeeded.
 */
#include "platform/storage/PersistenceStore.h"

#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>

#include <set>

namespace vz {
namespace {

constexpr auto valueSuffix = ".value"_L1;

} // namespace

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

QStringList PersistenceStore::keys() const
{
    std::set<QString> keys;
    // Hidden files are included because the empty key gives the name ".value", which starts with a
    // dot.
    for (QString name : QDir(m_folder).entryList({u"*"_s + valueSuffix}, QDir::Files | QDir::Hidden)) {
        name.chop(valueSuffix.size());
        keys.insert(QUrl::fromPercentEncoding(name.toLatin1()));
    }
    for (const auto& [key, change] : m_changes) {
        if (change)
            keys.insert(key);
        else
            keys.erase(key);
    }
    return {keys.begin(), keys.end()};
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
    int cause = 0;
    // Notes `errno` right after the first failure, before later files overwrite it, and passes the
    // result through, so that only entries that reached the disk are erased.
    const auto noteCause = [&cause](bool done) {
        if (!done && cause == 0)
            cause = errno;
        return done;
    };
    // Removals go first: they make room on a full disk.
    std::erase_if(m_changes, [&](const auto& change) {
        return !change.second && noteCause(removeFileDurably(pathOf(change.first), error));
    });
    std::erase_if(m_changes, [&](const auto& change) {
        return change.second && noteCause(writeFileDurably(pathOf(change.first), *change.second, error));
    });
    errno = cause;
    return m_changes.empty();
}

QString PersistenceStore::pathOf(const QString& key) const
{
    // The dot is encoded too, which percent-encoding would otherwise leave. The key "a.b/c"
    // becomes "a%2Eb%2Fc.value", so a key can neither name a subfolder nor climb out of the
    // folder.
    return m_folder + QString::fromLatin1(QUrl::toPercentEncoding(key, {}, ".")) + valueSuffix;
}

} // namespace vz
