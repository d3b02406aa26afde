#include "store/BaseDAO.h"

#include "store/schema/Indexes.h"
#include "store/schema/Migration.h"
#include "store/schema/Tables.h"
#include "store/sql/Transactions.h"

namespace vz {

namespace {

bool failsWith(const WriteTransaction& transaction, StorageFault* fault)
{
    if (fault)
        *fault = transaction.error() ? transaction.error()->fault() : StorageFault::Unknown;
    return false;
}

} // namespace

bool BaseDAO::createAndUpdateDatabase(StorageFault* fault) const
{
    WriteTransaction transaction(DZDBConnection::Mode::KeepJournal);
    schema::MigrationOutcome outcome;
    // A first start that was cut short leaves a file without tables.
    if (transaction.execute(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s).isEmpty())
        schema::createAllTables(transaction);
    else
        outcome = schema::migrate(transaction);
    if (!transaction.commit())
        return failsWith(transaction, fault);
    // Only a store that is ready for use takes the write-ahead log, which its file keeps from then on.
    if (WriteTransaction journal(DZDBConnection::Mode::Create); !journal.commit())
        return failsWith(journal, fault);

    if (outcome.needsSLUpdate)
        setNeedsSLUpdate(true);

    Batch indexes;
    createIndexes(indexes);
    write(std::move(indexes));
    return true;
}

} // namespace vz
