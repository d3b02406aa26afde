#include "store/sql/Database.h"

#include "model/Constants.h"
#include "platform/Literals.h"
#include "platform/device/Device.h"
#include "platform/storage/DurableFile.h"
#include "store/sql/ResultAdapters.h"

#include <QDir>
#include <QLoggingCategory>

#include <cerrno>

namespace vz {
namespace {

Q_LOGGING_CATEGORY(storeLog, "vz.store", QtWarningMsg)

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

/// Whether a journal that could not follow its file may stay: it is not there, or it holds nothing of the store. The
/// index of the log never does, as SQLite makes it anew from the log, and neither does an empty log, such as a reader
/// makes beside a file whose log an earlier start, killed before it moved the file, has moved already.
bool mayStay(const QString& journal, int cause)
{
    return cause == ENOENT || journal.endsWith("-shm"_L1) || QFileInfo(journal).size() == 0;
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
// So the file moves only once its log has, and what moved goes back when anything fails.
bool Database::setAside()
{
    m_readConnection.close();
    m_writeConnection.close();
    m_runner.close({});
    m_runner.waitUntilIdle();
    const QString aside = asideNameOf(m_file.path);
    QStringList moved;
    QString error;
    for (const QString& suffix : {u"-shm"_s, u"-wal"_s}) {
        if (renameDurably(m_file.path + suffix, aside + suffix, &error))
            moved.append(suffix);
        else if (!mayStay(m_file.path + suffix, errno))
            return putBack(moved, aside, error);
    }
    return renameDurably(m_file.path, aside, &error) || putBack(moved, aside, error);
}

bool Database::putBack(const QStringList& moved, const QString& aside, const QString& error) const
{
    qCInfo(storeLog).noquote() << "The damaged store stays where it is:" << error;
    for (const QString& suffix : moved)
        std::ignore = renameDurably(aside + suffix, m_file.path + suffix);
    return false;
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
