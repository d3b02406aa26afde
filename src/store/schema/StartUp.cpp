#include "store/BaseDAO.h"

#include "store/schema/Indexes.h"
#include "store/schema/Migration.h"
#include "store/schema/Tables.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"

namespace vz {

namespace {

/// Whether the store needs no change, as nearly every start finds: then it is only read, on a connection of its own.
bool isReady()
{
    DZDBConnection connection(Database::current().file(), DZDBConnection::Mode::ReadOnly);
    const schema::Query read = [&](const QString& sql, const Parameters& parameters) {
        return connection.execute(QueuedStatement(sql, parameters));
    };
    return !read(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s, {}).isEmpty()
           && read(u"PRAGMA journal_mode"_s, {}).scalar().to<QString>() == "wal"_L1 && schema::isCurrent(read)
           && !lacksIndexes(read);
}

} // namespace

bool BaseDAO::createAndUpdateDatabase() const
{
    if (isReady())
        return true;

    WriteTransaction transaction(DZDBConnection::Mode::KeepJournal);
    schema::MigrationOutcome outcome;
    // A first start that was cut short leaves a file without tables.
    if (transaction.execute(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s).isEmpty())
        schema::createAllTables(transaction);
    else
        outcome = schema::migrate(transaction);
    if (!transaction.commit())
        return false;
    // Only a store that is ready for use takes the write-ahead log, which its file keeps from then on.
    if (!WriteTransaction(DZDBConnection::Mode::Create).commit())
        return false;

    if (outcome.needsSLUpdate)
        setNeedsSLUpdate(true);

    write(indexesToCreate());
    return true;
}

} // namespace vz
