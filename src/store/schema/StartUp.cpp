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

bool failsWith(const WriteTransaction& transaction, StorageFault* fault)
{
    if (fault)
        *fault = transaction.error() ? transaction.error()->fault() : StorageFault::Unknown;
    return false;
}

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

bool BaseDAO::createAndUpdateDatabase(StorageFault* fault) const
{
    if (isReady())
        return true;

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

    write(indexesToCreate());
    return true;
}

} // namespace vz
