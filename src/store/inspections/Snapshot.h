#pragma once

#include "platform/records/Value.h"
#include "platform/storage/StorageFault.h"

#include <optional>

namespace vz {
class Inspection;
}

// The whole record graph of an inspection as a zlib stream of AMF 3, kept in the persistence store by inspection id.
namespace vz::snapshot {

/// Nothing when they cannot be made, and then `fault` says why.
std::optional<QByteArray> bytesOf(const Ref<Inspection>& inspection, StorageFault* fault = nullptr);

/// Whether the bytes have reached the disk. If not, the previous ones stay.
[[nodiscard]] Stored store(const QString& inspectionID, QByteArray bytes);
bool exists(const QString& inspectionID);
/// The ids of all that are stored, whether they can be read or not, in ascending order.
QStringList storedIDs();
/// Those of them that are not among `listedIDs`.
QStringList unlistedIDs(const QStringList& listedIDs);
/// Null when there is none, or its bytes are not an inspection's.
Ref<Inspection> load(const QString& inspectionID);
/// Whether it is gone from the disk.
[[nodiscard]] bool remove(const QString& inspectionID);

} // namespace vz::snapshot
