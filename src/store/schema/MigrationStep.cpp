/*
 * Builds the conditions and actions of which migration steps are made, as closures that touch the
 * store only when they are called. Conditions read SQLite's column lists through the query handed
 * to them, while actions write through the transaction, so that their changes stand or fall with
 * it. ensureTables() and ensureColumn() pair the two into whole steps.
 */
#include "store/schema/MigrationStep.h"

#include "model/Constants.h"
#include "store/BaseDAO.h"
#include "store/schema/Tables.h"
#include "store/sql/Transactions.h"

#include <algorithm>

namespace vz::schema {
namespace {

QString textOf(const char* literal)
{
    return QString::fromLatin1(literal);
}

Condition finds(const QString& sql, const Parameters& parameters)
{
    return [=](const Query& query) { return !query(sql, parameters).isEmpty(); };
}

Action execute(const QString& sql)
{
    return [sql](WriteTransaction& transaction) { transaction.execute(sql); };
}

} // namespace

Condition lacksTable(const char* table)
{
    // SQLite gives one row for each column of a table and none for an unknown name, so an empty
    // result means that there is no such table.
    return std::not_fn(finds(u"SELECT 1 FROM pragma_table_info(?)"_s, {textOf(table)}));
}

Condition hasColumn(const char* table, const char* column)
{
    return finds(u"SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"_s,
                 {textOf(table), textOf(column)});
}

Condition lacksColumn(const char* table, const char* column)
{
    return std::not_fn(hasColumn(table, column));
}

Condition lacksKeyColumn(const char* table, const char* column)
{
    // `pk` is 0 outside the primary key and otherwise the column's place in it, counted from 1, so
    // each part of a composite key passes.
    return std::not_fn(finds(u"SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE AND pk"_s,
                             {textOf(table), textOf(column)}));
}

Action run(const char* sql)
{
    return execute(textOf(sql));
}

Action createTables(const TableNames& tables)
{
    return [tables](WriteTransaction& transaction) {
        for (const char* table : tables)
            createTable(transaction, table);
    };
}

Action dropTables(const TableNames& tables)
{
    return [tables](WriteTransaction& transaction) {
        for (const char* table : tables)
            transaction.execute(u"DROP TABLE %1"_s.arg(textOf(table)));
    };
}

Action rebuild(const char* table, const char* newRow)
{
    // Copied aside and not renamed: SQLite would turn other tables' foreign keys to the name that is about to go.
    return [table, newRow](WriteTransaction& transaction) {
        const QString name = textOf(table);
        transaction.execute(u"CREATE TABLE %1_old AS SELECT * FROM %1"_s.arg(name));
        transaction.execute(u"DROP TABLE %1"_s.arg(name));
        // Only after the drop, as createTable() leaves a table that exists alone.
        createTable(transaction, table);
        // Without a column list the values go in by position, so `newRow` must give one for each
        // declared column, in the declared order: for trackingitem "trackingitemid, name,
        // description".
        transaction.execute(u"INSERT INTO %1 SELECT %2 FROM %1_old"_s.arg(name, textOf(newRow)));
        transaction.execute(u"DROP TABLE %1_old"_s.arg(name));
    };
}

// With the step that needs it, so that neither a kill nor a start without the server can lose it.
Action requestFullDownload()
{
    return [](WriteTransaction& transaction) {
        Batch request;
        BaseDAO().savePersistentData(request, Constants::NEEDS_SL_UPDATE, u"true"_s);
        transaction.execute(request);
    };
}

MigrationStep ensureTables(const TableNames& tables)
{
    const auto lacksAny = [tables](const Query& query) {
        return std::ranges::any_of(tables, [&](const char* table) { return lacksTable(table)(query); });
    };
    return {lacksAny, {createTables(tables)}};
}

MigrationStep ensureColumn(const char* table, const char* column, const char* declaration,
                           std::vector<Action> afterwards)
{
    const QString addColumn =
        u"ALTER TABLE %1 ADD COLUMN %2 %3"_s.arg(textOf(table), textOf(column), textOf(declaration));
    // Put in front, so that the column exists by the time `afterwards` runs.
    afterwards.insert(afterwards.begin(), execute(addColumn));
    return {lacksColumn(table, column), std::move(afterwards)};
}

} // namespace vz::schema
