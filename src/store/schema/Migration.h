#pragma once

#include "store/sql/Parameters.h"
#include "store/sql/SQLResult.h"

#include <functional>

namespace vz {
class WriteTransaction;
}

namespace vz::schema {

/// Brings the store of any earlier version to the current shape. Each step looks at the tables and acts only where they
/// lack what it brings, so a store whose number is not shapeVersion() is migrated whatever number it holds.
void migrate(WriteTransaction& transaction);

/// The number that a store holds in its header once it has the current shape, so that a start which reads it there
/// need not look at the tables. Stores of earlier versions hold none or another.
int shapeVersion();

/// Reads for the checks of a start: within its transaction, or outside any.
using Query = std::function<SQLResult(const QString& sql, const Parameters& parameters)>;

} // namespace vz::schema
