#include "store/BaseDAO.h"

#include "model/inspection/Inspection.h"
#include "platform/storage/DurableFile.h"
#include "store/inspections/Relisting.h"
#include "store/inspections/Snapshot.h"
#include "store/pictures/PictureUtils.h"
#include "store/schema/Indexes.h"
#include "store/schema/Migration.h"
#include "store/schema/Tables.h"
#include "store/sql/Database.h"
#include "store/sql/Transactions.h"

#include <QFileInfo>

namespace vz {
namespace {

/// Whether a store without tables has been lost, rather than never made: inspections or pictures outlived it.
bool wasLost()
{
    return !snapshot::storedIDs().isEmpty() || PictureUtils::holdsAnyFile();
}

bool failsWith(const WriteTransaction& transaction, StorageFault& fault)
{
    fault = transaction.error() ? transaction.error()->fault() : StorageFault::Unknown;
    return false;
}

/// Whether the store needs no change, as nearly every start finds: then it is only read, on the connection that reads
/// for the rest of the run. A store that an earlier version left is written once, to take the number of its shape.
/// `fault` tells of the first read that failed.
bool isReady(std::optional<StorageFault>& fault)
{
    const schema::Query read = [&](const QString& sql, const Parameters& parameters) {
        SQLResult result = Database::current().read(sql, parameters);
        if (result.failed() && !fault)
            fault = result.error->fault();
        return result;
    };
    const auto hasNoneUnlisted = [&] {
        const auto unlisted = relisting::unlisted(read);
        return unlisted && unlisted->empty();
    };
    return read(u"PRAGMA user_version"_s, {}).scalar().to<int>() == schema::shapeVersion()
           && !read(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s, {}).isEmpty()
           && read(u"PRAGMA journal_mode"_s, {}).scalar().to<QString>() == "wal"_L1 && !lacksIndexes(read)
           && hasNoneUnlisted() && !fault;
}

/// A store that a read finds damaged or held by another program is not written: the write would fail the same way,
/// after waiting for the lock once more, or write into a damaged file.
bool keepsFromWriting(StorageFault fault)
{
    return fault == StorageFault::Damaged || fault == StorageFault::InUse;
}

enum class Check { NotNeeded, Whole, Damaged, NotDone };

/// A start reads only a few pages, so damage elsewhere shows only to a statement of the run, which leaves a mark. Then
/// the next start looks through every page, as a whole check on each start would cost too long.
Check checkOfDamageSeen()
{
    if (!QFileInfo::exists(Database::current().file().damageMark()))
        return Check::NotNeeded;
    const SQLResult check = Database::current().read(u"PRAGMA quick_check"_s);
    if (check.failed())
        return check.error->fault() == StorageFault::Damaged ? Check::Damaged : Check::NotDone;
    return check.rows.size() == 1 && check.scalar().to<QString>() == "ok"_L1 ? Check::Whole : Check::Damaged;
}

} // namespace

bool BaseDAO::createAndUpdateDatabase(StorageFault* fault) const
{
    const Check check = checkOfDamageSeen();
    StorageFault cause = StorageFault::Damaged;
    bool isPrepared = check != Check::Damaged && prepareStore(false, cause);
    // Its snapshots and pictures are whole, and only the store lists them.
    const bool isSetAside = !isPrepared && cause == StorageFault::Damaged && Database::current().setAside();
    if (isSetAside)
        isPrepared = prepareStore(true, cause);
    if (isPrepared && (isSetAside || check == Check::Whole))
        std::ignore = removeFileDurably(Database::current().file().damageMark());
    if (!isPrepared && fault)
        *fault = cause;
    return isPrepared;
}

bool BaseDAO::isHeldElsewhere() const
{
    DZDBConnection probe({Database::current().file().path, std::chrono::milliseconds(0)},
                         DZDBConnection::Mode::ReadOnly);
    const SQLResult read = probe.execute(QueuedStatement(u"SELECT 1 FROM sqlite_master LIMIT 1"_s));
    return read.failed() && read.error->fault() == StorageFault::InUse;
}

bool BaseDAO::prepareStore(bool isSetAside, StorageFault& fault) const
{
    std::optional<StorageFault> readFault;
    if (isReady(readFault))
        return true;
    if (readFault && keepsFromWriting(*readFault)) {
        fault = *readFault;
        return false;
    }

    WriteTransaction transaction(DZDBConnection::Mode::KeepJournal);
    bool isLost = false;
    // A first start that was cut short leaves a file without tables.
    if (transaction.execute(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s).isEmpty()) {
        schema::createAllTables(transaction);
        isLost = wasLost();
    } else {
        schema::migrate(transaction);
    }
    transaction.execute(u"PRAGMA user_version = %1"_s.arg(schema::shapeVersion()));
    // Inspections come back in the same transaction as the tables, and with the notice of them, so that a kill on the
    // way leaves the next start to do it all again. One that cannot tell which were deleted lists none, keeps every
    // snapshot, and leaves them to the next start.
    const auto unlisted = relisting::unlisted(
        [&](const QString& sql, const Parameters& parameters) { return transaction.tryRead(sql, parameters); });
    if (unlisted)
        relisting::list(transaction, *unlisted);
    if (isSetAside || isLost || (unlisted && !unlisted->empty())) {
        Batch notice;
        tellOfRelisting(notice, isSetAside ? Relisting::StoreSetAside
                                : isLost   ? Relisting::StoreRebuilt
                                           : Relisting::SnapshotsRelisted);
        transaction.execute(notice);
    }
    if (!transaction.commit())
        return failsWith(transaction, fault);
    // Only a store that is ready for use takes the write-ahead log, which its file keeps from then on.
    if (WriteTransaction journal(DZDBConnection::Mode::Create); !journal.commit())
        return failsWith(journal, fault);

    write(indexesToCreate());
    return true;
}

} // namespace vz
