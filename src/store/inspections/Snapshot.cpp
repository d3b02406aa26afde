#include "store/inspections/Snapshot.h"

#include "model/ServerContract.h"
#include "model/inspection/Inspection.h"
#include "platform/amf/Amf.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/Zlib.h"

#include <QScopeGuard>

namespace vz::snapshot {
namespace {

constexpr qsizetype largestSize = 256 * 1024 * 1024;

QString keyOf(const QString& inspectionID)
{
    return "insp"_L1 + inspectionID;
}

/// Marks a sealed sign-off digest. Snapshots of earlier versions hold the digest itself.
constexpr auto sealedMark = "sealed:"_L1;

/// The digest is what the server takes at a login, so it lies in no file as it is.
QString sealed(const QString& digest)
{
    return digest.isEmpty() ? digest : sealedMark + ProtectedStorage::current().seal(digest);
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

} // namespace

std::optional<QByteArray> bytesOf(const Ref<Inspection>& inspection)
{
    const QString digest = inspection->signoffPassword();
    inspection->setSignoffPassword(sealed(digest));
    const auto restoreDigest = qScopeGuard([&] { inspection->setSignoffPassword(digest); });
    const auto encoded = amf::encode(inspection, classAliases());
    if (!encoded || encoded->size() > largestSize)
        return std::nullopt;
    return zlib::compressed(*encoded);
}

bool store(const QString& inspectionID, QByteArray bytes)
{
    PersistenceStore::current().setValue(keyOf(inspectionID), std::move(bytes));
    return flush(keyOf(inspectionID));
}

bool exists(const QString& inspectionID)
{
    return PersistenceStore::current().contains(keyOf(inspectionID));
}

Ref<Inspection> load(const QString& inspectionID)
{
    const auto bytes = PersistenceStore::current().value(keyOf(inspectionID));
    const auto encoded = bytes ? zlib::uncompressed(*bytes, largestSize) : std::nullopt;
    const auto value = encoded ? amf::decode(*encoded, classAliases(), amf::Source::Snapshot) : std::nullopt;
    const auto* record = value ? value->getIf<Ref<Record>>() : nullptr;
    const auto inspection = record ? std::dynamic_pointer_cast<Inspection>(*record) : nullptr;
    if (inspection)
        inspection->setSignoffPassword(unsealed(inspection->signoffPassword()));
    return inspection;
}

void remove(const QString& inspectionID)
{
    PersistenceStore::current().remove(keyOf(inspectionID));
    flush(keyOf(inspectionID));
}

} // namespace vz::snapshot
