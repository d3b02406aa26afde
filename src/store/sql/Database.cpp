#include "store/sql/Database.h"

#include "model/Constants.h"
#include "platform/Literals.h"
#include "platform/device/Device.h"
#include "store/sql/ResultAdapters.h"

#include <QDir>

namespace vz {

Database::Database(std::chrono::milliseconds lockTimeout)
    : m_file{QDir(Device::current().storageDirectory()).filePath(Constants::DB_FILE_PATH), lockTimeout},
      m_runner(m_file), m_readConnection(m_file, DZDBConnection::Mode::ReadOnly),
      m_writeConnection(m_file, DZDBConnection::Mode::Create)
{}

bool Database::doesDatabaseExist() const
{
    return QFile::exists(m_file.path);
}

SQLResult Database::read(QString sql, Parameters parameters)
{
    return m_readConnection.execute(QueuedStatement(std::move(sql), std::move(parameters)));
}

void Database::analyze(Callback<> success, Callback<> failure)
{
    m_runner.executeModifySingle(QueuedStatement(u"ANALYZE"_s), genericResultHandlerWrapper(std::move(success)),
                                 genericErrorHandlerWrapper(std::move(failure)));
}

void Database::compact(Callback<> success, Callback<> failure)
{
    m_runner.executeModifySingle(QueuedStatement(u"VACUUM"_s), genericResultHandlerWrapper(std::move(success)),
                                 genericErrorHandlerWrapper(std::move(failure)));
}

} // namespace vz
