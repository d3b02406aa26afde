#include "store/inspections/Snapshot.h"

#include "model/ServerContract.h"
#include "model/inspection/Inspection.h"
#include "platform/amf/Amf.h"
#include "platform/records/Conversions.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/Zlib.h"

#include <QScopeGuard>
#include <QSet>

#include <cerrno>
#include <map>

namespace vz::snapshot {
namespace {

constexpr qsizetype largestSize = 256 * 1024 * 1024;
constexpr auto keyPrefix = "insp"_L1;

QString keyOf(const QString& inspectionID)
{
    return keyPrefix + inspectionID;
}

/// Marks a sealed sign-off digest. Snapshots of earlier versions hold the digest itself.
constexpr auto sealedMark = "sealed:"_L1;

/// The digest is what the server takes at a login, so it lies in no file as it is. Absent while the key cannot be
/// stored, with the cause in `fault`: the client's sign-off would be lost at the next start.
std::optional<QString> sealed(const QString& digest, StorageFault& fault)
{
    if (digest.isEmpty())
        return digest;
    auto& storage = ProtectedStorage::current();
    if (const Stored key = storage.keepsItsKey(); !key) {
        fault = key.fault();
        return std::nullopt;
    }
    return sealedMark + storage.seal(digest);
}

/// Empty when its key is gone: a sign-off without a password is still an upload.
QString unsealed(const QString& stored)
{
    if (!stored.startsWith(sealedMark))
        return stored;
    const QString digest = ProtectedStorage::current().unseal(stored.sliced(sealedMark.size()));
    return digest.isNull() ? u""_s : digest;
}

/// A change that fails is taken back: a later flush must not carry it out behind the caller's back.
bool flush(const QString& key)
{
    auto& persistence = PersistenceStore::current();
    if (persistence.flush())
        return true;
    persistence.revert(key);
    return false;
}

/// Its AMF 3; nothing when there is none or it cannot be uncompressed.
std::optional<QByteArray> encodedOf(const QString& inspectionID)
{
    const auto bytes = PersistenceStore::current().value(keyOf(inspectionID));
    return bytes ? zlib::uncompressed(*bytes, largestSize) : std::nullopt;
}

} // namespace

std::optional<QByteArray> bytesOf(const Ref<Inspection>& inspection, StorageFault* fault)
{
    StorageFault unasked = StorageFault::Unknown;
    StorageFault& cause = fault ? *fault : unasked;
    const QString digest = inspection->signoffPassword();
    const auto sealedDigest = sealed(digest, cause);
    if (!sealedDigest)
        return std::nullopt;
    inspection->setSignoffPassword(*sealedDigest);
    const auto restoreDigest = qScopeGuard([&] { inspection->setSignoffPassword(digest); });
    // The parts are compressed while the rest is encoded, which leaves little to wait for at the end.
    zlib::Compression compression;
    qsizetype size = 0;
    const bool isEncoded = amf::encode(inspection, classAliases(), [&](QByteArrayView piece) {
        size += piece.size();
        if (size <= largestSize)
            compression.add(piece);
    });
    if (!isEncoded || size > largestSize) {
        cause = StorageFault::Unknown;
        return std::nullopt;
    }
    auto stream = compression.finish();
    if (!stream)
        cause = StorageFault::OutOfMemory; // All that zlib can fail for here.
    return stream;
}

Stored store(const QString& inspectionID, QByteArray bytes)
{
    PersistenceStore::current().setValue(keyOf(inspectionID), std::move(bytes));
    if (flush(keyOf(inspectionID)))
        return Stored::done();
    return storageFaultOf(errno);
}

bool exists(const QString& inspectionID)
{
    return PersistenceStore::current().contains(keyOf(inspectionID));
}

QStringList storedIDs()
{
    std::map<qint64, QString> ids;
    for (const QString& key : PersistenceStore::current().keys()) {
        const QString id = key.sliced(std::min(key.size(), keyPrefix.size()));
        bool isNumber = false;
        const qint64 number = id.toLongLong(&isNumber);
        if (key.startsWith(keyPrefix) && isNumber && idText(number) == id)
            ids.emplace(number, id);
    }
    QStringList sorted;
    for (const auto& [number, id] : ids)
        sorted.append(id);
    return sorted;
}

QStringList unlistedIDs(const QStringList& listedIDs)
{
    const QSet<QString> listed(listedIDs.begin(), listedIDs.end());
    QStringList unlisted = storedIDs();
    unlisted.removeIf([&](const QString& id) { return listed.contains(id); });
    return unlisted;
}

Ref<Inspection> load(const QString& inspectionID)
{
    const auto encoded = encodedOf(inspectionID);
    const auto value = encoded ? amf::decode(*encoded, classAliases(), amf::Source::Snapshot) : std::nullopt;
    const auto* record = value ? value->getIf<Ref<Record>>() : nullptr;
    const auto inspection = record ? std::dynamic_pointer_cast<Inspection>(*record) : nullptr;
    if (inspection)
        inspection->setSignoffPassword(unsealed(inspection->signoffPassword()));
    return inspection;
}

bool remove(const QString& inspectionID)
{
    PersistenceStore::current().remove(keyOf(inspectionID));
    return flush(keyOf(inspectionID));
}

} // namespace vz::snapshot
