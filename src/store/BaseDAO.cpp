/*
 * Sends reads straight to the current database and queues writes on its statement runner, for the
 * data-access classes built on it.
 */
#include "store/BaseDAO.h"

#include "model/Constants.h"
#include "store/sql/Database.h"
#include "store/sql/ResultAdapters.h"

namespace vz {

bool BaseDAO::isReadable() const
{
    // A failed read has no rows, so it gives false, as does a store without a single table.
    return !Database::current().read(u"SELECT 1 FROM sqlite_master WHERE type = 'table' LIMIT 1"_s).isEmpty();
}

bool BaseDAO::needsSLUpdate()
{
    return BaseDAO().loadPersistentData(Constants::NEEDS_SL_UPDATE) == "true"_L1;
}

SQLResult BaseDAO::read(QString sql, Parameters parameters)
{
    return Database::current().read(std::move(sql), std::move(parameters));
}

void BaseDAO::write(Batch batch, Callback<> success, Callback<> failure)
{
    sqlRunner().executeModify(std::move(batch), genericResultHandlerWrapper(std::move(success)),
                              genericErrorHandlerWrapper(std::move(failure)));
}

void BaseDAO::write(QString sql, Parameters parameters, Callback<> success, Callback<> failure)
{
    // The statement becomes a batch of one, so that the handlers are wrapped in one place for both
    // overloads.
    write(QueuedStatement(std::move(sql), std::move(parameters)), std::move(success), std::move(failure));
}

SQLRunner& BaseDAO::sqlRunner()
{
    return Database::current().sqlRunner();
}

} // namespace vz
