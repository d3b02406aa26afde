#pragma once

#include <span>

namespace vz {
class WriteTransaction;
}

namespace vz::schema {

/// Foreign keys only document relations: they are never enforced, and nothing cascades.
struct Table {
    int position; ///< In the order of creation, across all topics.
    const char* name;
    const char* columns;
};

std::span<const Table> locationTables();
std::span<const Table> personTables();
std::span<const Table> templateTables();
std::span<const Table> inspectionTables();
std::span<const Table> reportTables();
std::span<const Table> workOrderTables();

/// Both leave a table that exists as it is.
void createAllTables(WriteTransaction& transaction);
void createTable(WriteTransaction& transaction, const char* name);

} // namespace vz::schema
