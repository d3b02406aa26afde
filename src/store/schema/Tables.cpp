/*
 * Merges the tables of the six topics into one list by position, and creates from it either all of
 * them, for an empty store, or one by name, for a migration.
 */
#include "store/schema/Tables.h"

#include "store/sql/Transactions.h"

#include <algorithm>
#include <vector>

namespace vz::schema {
namespace {

std::vector<Table> allTables()
{
    std::vector<Table> tables;
    // Each topic returns the same static array on every call, so begin() and end() of two calls
    // match.
    for (const auto topic :
         {locationTables, personTables, templateTables, inspectionTables, reportTables, workOrderTables})
        tables.insert(tables.end(), topic().begin(), topic().end());
    // The sort is not stable, so positions must be unique for a fixed order.
    std::ranges::sort(tables, {}, &Table::position);
    return tables;
}

void create(WriteTransaction& transaction, const Table& table)
{
    transaction.execute(
        u"CREATE TABLE IF NOT EXISTS %1 (%2)"_s.arg(QLatin1StringView(table.name), QLatin1StringView(table.columns)));
}

} // namespace

void createAllTables(WriteTransaction& transaction)
{
    for (const Table& table : allTables())
        create(transaction, table);
}

void createTable(WriteTransaction& transaction, const char* name)
{
    static const std::vector<Table> tables = allTables();
    // Unlike SQLite, this minds case: "jobTemplate" is found, "jobtemplate" is not.
    const auto table = std::ranges::find_if(tables, [&](const Table& each) { return qstrcmp(each.name, name) == 0; });
    Q_ASSERT(table != tables.end());
    create(transaction, *table);
}

} // namespace vz::schema
