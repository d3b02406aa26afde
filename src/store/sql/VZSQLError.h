#pragma once

#include "platform/storage/StorageFault.h"
#include "store/sql/Parameters.h"

namespace vz {

struct VZSQLError {
    enum class Operation { Open, Begin, Execute, Commit };

    Operation operation = Operation::Execute;
    /// SQLite's primary result code.
    int code = 0;
    /// The `errno` of the system call that failed, if one did.
    int systemError = 0;
    QString message;
    /// The statement that failed and its values; absent for any other operation. The values can hold the credential
    /// and must never be printed.
    QString text;
    Parameters parameters;

    StorageFault fault() const;
};

} // namespace vz
