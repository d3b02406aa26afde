/*
 * Keeps single named values in the table programpersistentdata and stores the relisting notice as
 * one of them. The overloads that take a batch only queue statements, so a caller can commit them
 * with its other changes; the others fill a batch of their own and write it. The value under
 * Constants::PASSWORD is sealed when saved and unsealed when loaded, so both directions must test
 * for the same key.
 */
#include "model/Constants.h"
#include "platform/Literals.h"
#include "platform/storage/ProtectedStorage.h"
#include "store/BaseDAO.h"

#include <utility>

namespace vz {
namespace {

// These texts are what the database holds: after a change to one, a notice stored under the old
// text reads as None.
constexpr std::pair<BaseDAO::Relisting, QLatin1StringView> relistingValues[] = {
    {BaseDAO::Relisting::StoreRebuilt, "rebuilt"_L1},
    {BaseDAO::Relisting::StoreSetAside, "setaside"_L1},
    {BaseDAO::Relisting::SnapshotsRelisted, "relisted"_L1},
};

} // namespace

void BaseDAO::savePersistentData(const QString& key, const QString& value) const
{
    Batch batch;
    savePersistentData(batch, key, value);
    write(std::move(batch));
}

void BaseDAO::savePersistentData(Batch& batch, const QString& key, const QString& value) const
{
    // Removing first leaves one row for the key, whether or not it was stored before.
    removePersistentData(batch, key);
    batch.add(u"INSERT INTO programpersistentdata (datakey, datavalue) VALUES (?, ?)"_s,
              {key, key == Constants::PASSWORD ? ProtectedStorage::current().seal(value) : value});
}

void BaseDAO::removePersistentData(const QString& key) const
{
    Batch batch;
    removePersistentData(batch, key);
    write(std::move(batch));
}

void BaseDAO::removePersistentData(Batch& batch, const QString& key) const
{
    batch.add(u"DELETE FROM programpersistentdata WHERE datakey = ?"_s, {key});
}

QString BaseDAO::loadPersistentData(const QString& key) const
{
    const auto value =
        read(u"SELECT datavalue FROM programpersistentdata WHERE datakey = ?"_s, {key}).scalar().to<QString>();
    return key == Constants::PASSWORD ? ProtectedStorage::current().unseal(value) : value;
}

void BaseDAO::tellOfRelisting(Batch& batch, Relisting relisting) const
{
    // None has no entry in the table, so telling of it queues nothing and an earlier notice stays.
    for (const auto& [each, value] : relistingValues) {
        if (each == relisting)
            savePersistentData(batch, Constants::UNTOLD_RELISTING, value);
    }
}

BaseDAO::Relisting BaseDAO::untoldRelisting() const
{
    const QString stored = loadPersistentData(Constants::UNTOLD_RELISTING);
    for (const auto& [relisting, value] : relistingValues) {
        if (stored == value)
            return relisting;
    }
    return Relisting::None;
}

void BaseDAO::relistingTold() const
{
    removePersistentData(Constants::UNTOLD_RELISTING);
}

} // namespace vz
