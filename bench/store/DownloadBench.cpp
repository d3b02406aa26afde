/*
 * Compares storing a large download through the application with inserting the same rows through
 * plain SQLite statements. The rows come from storing the download once and reading every table
 * back into memory. Each timed run then gets a new store, created before its timing starts. The
 * helpers find the database through the current store, so an EmptyStore has to be alive whenever
 * they are called.
 */
#include "EmptyStore.h"
#include "bench/Figure.h"
#include "devserver/data/DataSets.h"
#include "devserver/world/Download.h"
#include "support/store/SampleLocations.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <variant>

namespace vz::bench {
namespace {

/// The rows of one table, one cell after the other, in the very form that SQLite takes.
struct Table {
    using Cell = std::variant<std::monostate, int64_t, double, std::string>;

    std::string insert;
    int width = 0;
    std::vector<Cell> cells;
};

// Opens a connection of its own to the current store's file. NOMUTEX drops SQLite's locking of the
// connection, which therefore must not be used by two threads at once.
SQLite::Database openDatabase()
{
    return {Database::current().file().path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_NOMUTEX};
}

Table::Cell cellOf(const SQLite::Column& column)
{
    if (column.isInteger())
        return column.getInt64();
    if (column.isFloat())
        return column.getDouble();
    return column.isNull() ? Table::Cell() : column.getString();
}

Table readTable(const SQLite::Database& database, const QString& name)
{
    SQLite::Statement select(database, "SELECT * FROM " + name.toStdString());
    const int width = select.getColumnCount();
    // One placeholder for each column: a width of 3 repeats the tail twice and gives VALUES (?, ?,
    // ?).
    Table table{u"INSERT INTO %1 VALUES (?%2)"_s.arg(name, u", ?"_s.repeated(width - 1)).toStdString(), width, {}};
    while (select.executeStep()) {
        for (int column = 0; column < width; ++column)
            table.cells.push_back(cellOf(select.getColumn(column)));
    }
    return table;
}

double millisecondsToStore(const LocationDownload& download)
{
    return millisecondsOf([&] {
        if (!test::storeDownload(download))
            qFatal("The download was not stored");
    });
}

std::vector<Table> rowsOf(const LocationDownload& download)
{
    // Has to outlive the reading below, which opens this store's file. The time of this first
    // storing is discarded.
    const EmptyStore store;
    millisecondsToStore(download);
    const SQLite::Database database = openDatabase();
    std::vector<Table> tables;
    for (const QString& name : test::TestStore::query(u"SELECT name FROM sqlite_master WHERE type = 'table'"_s).texts())
        tables.push_back(readTable(database, name));
    return tables;
}

// Binds one cell at a position counted from 1, with NULL for the empty alternative. Text is bound
// without a copy, so the cell must stay alive and unchanged until the statement has run.
void bind(SQLite::Statement& statement, int index, const Table::Cell& cell)
{
    if (const auto* integer = std::get_if<int64_t>(&cell))
        statement.bind(index, *integer);
    else if (const auto* real = std::get_if<double>(&cell))
        statement.bind(index, *real);
    else if (const auto* text = std::get_if<std::string>(&cell))
        statement.bindNoCopy(index, *text);
    else
        statement.bind(index);
}

void insertBare(const std::vector<Table>& tables)
{
    SQLite::Database database = openDatabase();
    // With FULL, SQLite waits at the commit for the data to reach the disk, so that wait is part
    // of the bare cost.
    database.exec("PRAGMA synchronous = FULL");
    // One transaction around all tables means a single commit; an exception before it rolls
    // everything back.
    SQLite::Transaction transaction(database);
    for (const Table& table : tables) {
        SQLite::Statement insert(database, table.insert);
        // The inner loop moves the cell on by one row, so six cells at width 3 make two inserts,
        // and an empty table makes none. The reset after each row lets the statement be bound and
        // run again.
        for (auto cell = table.cells.begin(); cell != table.cells.end(); insert.reset()) {
            for (int index = 1; index <= table.width; ++index)
                bind(insert, index, *cell++);
            insert.exec();
        }
    }
    transaction.commit();
}

const Figure downloadStore("download-store", 2, [] {
    const test::FakeDevice device;
    const test::ManualClock clock;
    const auto download = LocationDownload::fromAnswer(dev::downloadOf(dev::largeWorld()));
    const std::vector<Table> tables = rowsOf(download);
    return ratio(
        [&] {
            const EmptyStore store;
            return millisecondsToStore(download);
        },
        [&] {
            const EmptyStore store;
            return millisecondsOf([&] { insertBare(tables); });
        });
});

} // namespace
} // namespace vz::bench
