#pragma once

namespace vz {

/// Why the device's storage refused a change, as far as the user can do something about it.
enum class StorageFault {
    OutOfSpace,
    ReadOnly,
    NotOwnersAlone, ///< Others may read or change the data folder.
    InUse,          ///< Another process holds it.
    Damaged,
    Unknown,
};

/// The fault that a failed system call's `errno` stands for.
StorageFault storageFaultOf(int systemError);

} // namespace vz
