#pragma once

#include "store/schema/Migration.h"

#include <functional>
#include <vector>

// The words in which the steps of the migration are written. They keep the literals that they are given.
namespace vz::schema {

using TableNames = std::vector<const char*>;
using Condition = std::function<bool(const Query&)>;
using Action = std::function<void(WriteTransaction&)>;

struct MigrationStep {
    Condition when;
    std::vector<Action> actions;
};

/// Names are compared as SQLite does, without regard to case. A table that is missing lacks every column.
Condition lacksTable(const char* table);
Condition hasColumn(const char* table, const char* column);
Condition lacksColumn(const char* table, const char* column);
Condition lacksKeyColumn(const char* table, const char* column);

Action run(const char* sql);
/// In their current shape, unless they exist.
Action createTables(const TableNames& tables);
Action dropTables(const TableNames& tables);
/// Gives a table its current shape. `newRow` selects the values of a new row from an old one.
Action rebuild(const char* table, const char* newRow);
/// Asks the list of locations for a full download, in the key/value state, where it stays until one is stored.
Action requestFullDownload();

/// Creates those of the tables that are missing.
MigrationStep ensureTables(const TableNames& tables);
/// `afterwards` runs only when the column had to be added.
MigrationStep ensureColumn(const char* table, const char* column, const char* declaration,
                           std::vector<Action> afterwards = {});

} // namespace vz::schema
