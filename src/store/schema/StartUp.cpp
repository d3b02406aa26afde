#include "store/BaseDAO.h"

#include "store/schema/Indexes.h"
#include "store/schema/Migration.h"
#include "store/schema/Tables.h"
#include "store/sql/Transactions.h"

namespace vz {

bool BaseDAO::createAndUpdateDatabase() const
{
    WriteTransaction transaction;
    schema::MigrationOutcome outcome;
    // A first start that was cut short leaves a file without tables.
    if (transaction.execute(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s).isEmpty())
        schema::createAllTables(transaction);
    else
        outcome = schema::migrate(transaction);
    if (!transaction.commit())
        return false;

    if (outcome.needsSLUpdate)
        setNeedsSLUpdate(true);

    Batch indexes;
    createIndexes(indexes);
    write(std::move(indexes));
    return true;
}

} // namespace vz
