/*
 * Sorts the `errno` of a failed storage call into faults that a user can act on; codes not listed
 * become Unknown.
 */
#include "platform/storage/StorageFault.h"

#include <cerrno>

namespace vz {

StorageFault storageFaultOf(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return StorageFault::OutOfSpace;
    case EROFS:
    case EACCES:
    case EPERM:
        return StorageFault::ReadOnly;
    case ENOTDIR:
        return StorageFault::NotAFolder;
    default:
        return StorageFault::Unknown;
    }
}

} // namespace vz
