#pragma once

#include "platform/Literals.h"
#include "platform/records/AliasTable.h"

// The names that the server dictates.
namespace vz {

/// The class alias of every record that travels or lies in a snapshot. Stored snapshots hold these names: an alias
/// that is replaced must stay in the table, after the new one.
const AliasTable& classAliases();

/// The remoting destinations.
namespace destinations {
inline constexpr auto login = "loginService"_L1;
inline constexpr auto message = "messageService"_L1;
inline constexpr auto download = "downloadService"_L1;
inline constexpr auto composing = "messageController"_L1;
} // namespace destinations

} // namespace vz
