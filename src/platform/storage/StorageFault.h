#pragma once

#include <optional>

namespace vz {

/// Why the device did not store a change, as far as the user can do something about it.
enum class StorageFault {
    OutOfSpace,
    ReadOnly,
    NotOwnersAlone, ///< Others may read or change the data folder.
    InUse,          ///< Another process holds it.
    NotAFolder,     ///< A file stands where a folder of the data belongs.
    Damaged,
    OutOfMemory, ///< There was not the memory to make the change ready for storing.
    Unknown,
};

/// The fault that a failed system call's `errno` stands for.
StorageFault storageFaultOf(int systemError);

/// Whether a change reached the disk, and if it did not, why. True once it has.
class Stored {
public:
    static Stored done() { return {}; }
    Stored(StorageFault fault) : m_fault(fault) {}

    explicit operator bool() const { return !m_fault; }
    /// Of a change that did not reach the disk.
    StorageFault fault() const { return m_fault.value_or(StorageFault::Unknown); }

private:
    Stored() = default;

    std::optional<StorageFault> m_fault;
};

} // namespace vz
