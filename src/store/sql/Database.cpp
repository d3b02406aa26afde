#include "store/sql/Database.h"

#include "model/Constants.h"
#include "platform/Literals.h"
#include "platform/device/Device.h"
#include "platform/storage/DurableFile.h"
#include "store/sql/ResultAdapters.h"

#include <QDir>

namespace vz {
namespace {

/// A start that was killed while it set a file aside left its journals under the name that it took: the next one
/// takes the same.
QString asideNameOf(const QString& path)
{
    const QFileInfo file(path);
    for (int number = 1;; ++number) {
        const QString name = u"%1-damaged-%2.%3"_s.arg(file.completeBaseName()).arg(number).arg(file.suffix());
        if (!QFileInfo::exists(file.dir().filePath(name)))
            return file.dir().filePath(name);
    }
}

} // namespace

Database::Database(std::chrono::milliseconds lockTimeout)
    : m_file{QDir(Device::current().storageDirectory()).filePath(Constants::DB_FILE_PATH), lockTimeout},
      m_runner(m_file), m_readConnection(m_file, DZDBConnection::Mode::ReadOnly),
      m_writeConnection(m_file, DZDBConnection::Mode::Create)
{}

bool Database::doesDatabaseExist() const
{
    return QFile::exists(m_file.path);
}

// The journals go first: SQLite deletes the log of a file that has no pages, as a new one at the old name would be.
bool Database::setAside()
{
    m_readConnection.close();
    m_writeConnection.close();
    m_runner.close({});
    m_runner.waitUntilIdle();
    const QString aside = asideNameOf(m_file.path);
    for (const auto journal : {"-shm"_L1, "-wal"_L1})
        std::ignore = renameDurably(m_file.path + journal, aside + journal);
    return renameDurably(m_file.path, aside);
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
