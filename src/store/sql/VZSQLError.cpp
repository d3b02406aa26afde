#include "store/sql/VZSQLError.h"

#include <sqlite3.h>

#include <cerrno>

namespace vz {

StorageFault VZSQLError::fault() const
{
    switch (code) {
    case SQLITE_FULL:
        return StorageFault::OutOfSpace;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StorageFault::InUse;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return StorageFault::ReadOnly;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StorageFault::Damaged;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        // A folder in the place of the file, which SQLite can no more open than one that is not a database.
        return systemError == EISDIR ? StorageFault::Damaged : storageFaultOf(systemError);
    default:
        return StorageFault::Unknown;
    }
}

} // namespace vz
