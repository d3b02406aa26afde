#pragma once

#include "platform/records/Record.h"
#include "store/schema/Migration.h"

#include <optional>
#include <vector>

namespace vz {
class Inspection;
class WriteTransaction;
} // namespace vz

// Snapshots that no row lists, such as those of a store that was lost or restored from an older copy, are listed
// again as saved. A queued one comes back as saved too: the server keeps one inspection for each UID, so it may be sent
// again.
namespace vz::relisting {

/// The inspections of the snapshots that can be read and that neither a row nor a delete names, each under the id of
/// its key. Only those that no row names are read, so a start that finds none reads no snapshot. Nothing when the rows
/// or the records of deletes cannot be read: a deleted inspection would then pass for a lost one.
std::optional<std::vector<Ref<Inspection>>> unlisted(const schema::Query& query);

/// Lists each as saved, with its pictures and with the location that it names, if any.
void list(WriteTransaction& transaction, const std::vector<Ref<Inspection>>& inspections);

} // namespace vz::relisting
