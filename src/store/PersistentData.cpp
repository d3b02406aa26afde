#include "model/Constants.h"
#include "platform/Literals.h"
#include "platform/storage/ProtectedStorage.h"
#include "store/BaseDAO.h"

namespace vz {

void BaseDAO::savePersistentData(const QString& key, const QString& value) const
{
    Batch batch;
    removePersistentData(batch, key);
    batch.add(u"INSERT INTO programpersistentdata (datakey, datavalue) VALUES (?, ?)"_s,
              {key, key == Constants::PASSWORD ? ProtectedStorage::current().seal(value) : value});
    write(std::move(batch));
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

} // namespace vz
