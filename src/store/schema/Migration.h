#pragma once

#include "store/sql/Parameters.h"
#include "store/sql/SQLResult.h"

#include <functional>

namespace vz {
class WriteTransaction;
}

namespace vz::schema {

struct MigrationOutcome {
    /// The stored locations lack data that only a full download brings.
    bool needsSLUpdate = false;
};

/// Brings the store of any earlier version to the current shape. The store has no version number: each step looks at
/// the tables and acts only where they lack what it brings.
MigrationOutcome migrate(WriteTransaction& transaction);

/// Reads for the checks of the migration: within its transaction, or outside any.
using Query = std::function<SQLResult(const QString& sql, const Parameters& parameters)>;

/// Whether migrate() would find nothing to do, so that a start need not write to the store.
bool isCurrent(const Query& query);

} // namespace vz::schema
