#include "store/BaseDAO.h"

#include "store/InspectionDAO.h"
#include "store/inspections/Snapshot.h"
#include "store/pictures/PictureUtils.h"
#include "store/schema/Indexes.h"
#include "store/schema/Migration.h"
#include "store/schema/Tables.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"

namespace vz {
namespace {

/// Whether a store without tables has been lost, rather than never made: inspections or pictures outlived it.
bool wasLost()
{
    return !snapshot::storedIDs().isEmpty() || PictureUtils::holdsAnyFile();
}

} // namespace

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
    bool isRebuilt = false;
    // A first start that was cut short leaves a file without tables. A lost store gets its inspections back in the same
    // transaction, so that a kill on the way leaves the next start to do it all again.
    if (transaction.execute(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s).isEmpty()) {
        schema::createAllTables(transaction);
        isRebuilt = wasLost();
        if (isRebuilt)
            InspectionDAO().relistSnapshots(transaction);
    } else {
        outcome = schema::migrate(transaction);
    }
    if (!transaction.commit())
        return failsWith(transaction, fault);
    // Only a store that is ready for use takes the write-ahead log, which its file keeps from then on.
    if (WriteTransaction journal(DZDBConnection::Mode::Create); !journal.commit())
        return failsWith(journal, fault);

    Database::current().m_isRebuilt = isRebuilt;
    if (outcome.needsSLUpdate)
        setNeedsSLUpdate(true);

    Batch indexes;
    createIndexes(indexes);
    write(std::move(indexes));
    return true;
}

} // namespace vz
