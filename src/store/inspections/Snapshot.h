#pragma once

#include "platform/records/Value.h"
#include "platform/storage/StorageFault.h"

#include <optional>

namespace vz {
class Inspection;
}

// The whole record graph of an inspection as a zlib stream of AMF 3, kept in the persistence store by inspection id.
namespace vz::snapshot {

std::optional<QByteArray> bytesOf(const Ref<Inspection>& inspection);

/// Whether the bytes have reached the disk. If not, the previous ones stay.
[[nodiscard]] Stored store(const QString& inspectionID, QByteArray bytes);
bool exists(const QString& inspectionID);
/// The ids of all that are stored, whether they can be read or not, in ascending order.
QStringList storedIDs();
/// Whether its content holds the text anywhere. Far quicker than loading it, and true for a text of any of its fields.
bool mentions(const QString& inspectionID, const QString& text);
/// Null when there is none, or its bytes are not an inspection's.
Ref<Inspection> load(const QString& inspectionID);
void remove(const QString& inspectionID);

} // namespace vz::snapshot
