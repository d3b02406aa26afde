#include "store/sql/DZDBConnection.h"

#include "platform/Quitting.h"
#include "platform/storage/DurableFile.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStringEncoder>
#include <QUrl>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vz {
namespace {

Q_LOGGING_CATEGORY(storeLog, "vz.store", QtWarningMsg)

using Operation = VZSQLError::Operation;

// Full sync makes a commit survive a power cut. Deleted rows are wiped where that costs no more writes, so that a
// cleared secret does not linger in a page; some builds of SQLite do not do that by default.
constexpr auto writerSettings = "PRAGMA page_size = 4096; PRAGMA synchronous = FULL; PRAGMA secure_delete = FAST";
// With a write-ahead log a read never waits for a long write.
constexpr auto writeAheadLog = "PRAGMA journal_mode = WAL";

/// SQLite names a lack of space only where `write()` says ENOSPC: a quota or a size limit reaches us as a failed write
/// without a cause. The disk is asked then.
int systemErrorOf(const SQLite::Exception& exception, sqlite3* handle)
{
    const int code = handle ? sqlite3_system_errno(handle) : 0;
    const int failure = exception.getExtendedErrorCode();
    if (code != 0 || (failure != SQLITE_IOERR_WRITE && failure != SQLITE_IOERR_SHMSIZE))
        return code;
    const char* file = sqlite3_db_filename(handle, "main");
    constexpr qint64 roomForAWrite = 64 * 1024;
    return file && *file && !hasRoomIn(QFileInfo(QString::fromUtf8(file)).absolutePath(), roomForAWrite) ? ENOSPC : 0;
}

VZSQLError errorOf(const SQLite::Exception& exception, Operation operation, sqlite3* handle, const QString& sql = {})
{
    qCDebug(storeLog).noquote() << exception.what() << sql;
    return {operation, exception.getErrorCode(), systemErrorOf(exception, handle), QString::fromUtf8(exception.what()),
            sql};
}

/// Makes the file unless it exists. Closing a descriptor of a file that is open would end the locks that SQLite holds
/// on it in this process.
void createIfMissing(const QByteArray& file, int access)
{
    if (const int created = ::open(file.constData(), access | O_CREAT | O_EXCL | O_CLOEXEC, 0600); created >= 0)
        ::close(created);
}

/// The file and its journals are the user's alone, like every other file of the data folder. SQLite gives the
/// journals the mode of the file.
void restrictToOwner(const QString& path)
{
    const QByteArray file = QFile::encodeName(path);
    createIfMissing(file, O_WRONLY);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const QByteArray each = file + suffix;
        if (struct stat info{}; ::stat(each.constData(), &info) == 0 && (info.st_mode & 077))
            ::chmod(each.constData(), info.st_mode & 0700);
    }
}

/// Reads a file in write-ahead mode without writing, as a full disk demands: the shared index of the log then lies
/// in memory, and is made from the log at each read. It needs the index file to exist, if empty.
std::string withoutWriting(const QString& path)
{
    createIfMissing(QFile::encodeName(path + "-shm"_L1), O_RDONLY);
    return QUrl::fromLocalFile(path).toEncoded().toStdString() + "?readonly_shm=1";
}

/// How long a wait for another program's lock may go on once the process has been asked to quit: enough for a short
/// transaction of its own, not for a long hold.
constexpr std::chrono::milliseconds graceOnQuit{500};
constexpr std::chrono::milliseconds lockNap{10};

bool isOutOfSpace(const std::optional<VZSQLError>& error)
{
    return error && error->fault() == StorageFault::OutOfSpace;
}

/// A connection that met one of these may hold a part of the file's shared state that it could only set up halfway.
bool isStorageFault(const VZSQLError& error)
{
    const StorageFault fault = error.fault();
    return fault == StorageFault::OutOfSpace || fault == StorageFault::ReadOnly;
}

/// Binds the rows of one queued statement in turn, reusing its text buffers.
class Binder {
public:
    Binder(SQLite::Statement& statement, const std::vector<const char*>& names) : m_statement(statement)
    {
        for (const char* name : names)
            m_namedIndexes.push_back(statement.getIndex(name));
    }

    ~Binder()
    {
        m_statement.tryReset();
        m_statement.clearBindings();
    }

    void bind(std::span<const Value> values)
    {
        m_texts.resize(values.size());
        for (size_t position = 0; position < values.size(); ++position) {
            const int index = m_namedIndexes.empty() ? int(position) + 1 : m_namedIndexes[position];
            bind(index, values[position], m_texts[position]);
        }
    }

private:
    void bind(int index, const Value& value, std::string& buffer)
    {
        if (const auto* text = value.getIf<QString>())
            m_statement.bindNoCopy(index, encoded(*text, buffer));
        else if (const auto* integer = value.getIf<int>())
            m_statement.bind(index, *integer);
        else if (const auto* flag = value.getIf<bool>())
            m_statement.bind(index, int(*flag));
        else if (const auto* real = value.getIf<double>())
            m_statement.bind(index, *real);
        else if (const auto* moment = value.getIf<QDateTime>())
            m_statement.bind(index, int64_t(moment->toMSecsSinceEpoch()));
        else if (const auto* bytes = value.getIf<QByteArray>())
            m_statement.bindNoCopy(index, static_cast<const void*>(bytes->constData()), int(bytes->size()));
        else
            m_statement.bind(index);
    }

    const std::string& encoded(const QString& text, std::string& buffer)
    {
        buffer.resize(m_encoder.requiredSpace(text.size()));
        buffer.resize(m_encoder.appendToBuffer(buffer.data(), text) - buffer.data());
        return buffer;
    }

    SQLite::Statement& m_statement;
    std::vector<int> m_namedIndexes;
    std::vector<std::string> m_texts;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

Value valueOf(const SQLite::Column& column)
{
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return qint64(column.getInt64());
    case SQLITE_FLOAT:
        return column.getDouble();
    case SQLITE_TEXT: {
        const char* text = column.getText();
        return QString::fromUtf8(text, column.getBytes());
    }
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(column.getBlob());
        return QByteArray(bytes ? bytes : "", column.getBytes());
    }
    default:
        return {};
    }
}

Ref<const Row::Columns> columnsOf(const SQLite::Statement& statement)
{
    auto columns = std::make_shared<Row::Columns>();
    for (int index = 0; index < statement.getColumnCount(); ++index)
        columns->names.append(statement.getColumnName(index));
    return columns;
}

void runToEnd(SQLite::Statement& statement, std::vector<Row>& rows)
{
    Ref<const Row::Columns> columns;
    while (statement.executeStep()) {
        if (!columns)
            columns = columnsOf(statement);
        std::vector<Value> values;
        values.reserve(statement.getColumnCount());
        for (int index = 0; index < statement.getColumnCount(); ++index)
            values.push_back(valueOf(statement.getColumn(index)));
        rows.emplace_back(columns, std::move(values));
    }
    statement.reset();
}

} // namespace

DZDBConnection::DZDBConnection(DatabaseFile file, Mode mode) : m_file(std::move(file)), m_mode(mode) {}

DZDBConnection::~DZDBConnection() = default;

SQLResult DZDBConnection::execute(const QueuedStatement& queued)
{
    SQLResult result = run(queued);
    if (m_mode == Mode::ReadOnly && !m_readsWithoutWriting && isOutOfSpace(result.error)) {
        close();
        m_readsWithoutWriting = true;
        result = run(queued);
    }
    if (m_database && sqlite3_get_autocommit(m_database->getHandle())) {
        // Between transactions a connection lets go of what it could not set up, so that the next use tries again.
        if (m_readsWithoutWriting || (result.error && isStorageFault(*result.error)))
            close();
    }
    return result;
}

SQLResult DZDBConnection::run(const QueuedStatement& queued)
{
    if (auto error = open())
        return {.error = std::move(error)};

    std::span<const Value> values;
    try {
        SQLResult result;
        SQLite::Statement& statement = prepared(queued.statementText());
        Binder binder(statement, queued.parameterNames());
        const int changesBefore = m_database->getTotalChanges();
        for (qsizetype index = 0; index < queued.rowCount(); ++index) {
            values = queued.row(index);
            binder.bind(values);
            runToEnd(statement, result.rows);
        }
        result.rowsAffected = m_database->getTotalChanges() - changesBefore;
        result.lastInsertRowID = m_database->getLastInsertRowid();
        return result;
    } catch (const SQLite::Exception& exception) {
        VZSQLError error = errorOf(exception, Operation::Execute, m_database->getHandle(), queued.statementText());
        error.parameters.names = queued.parameterNames();
        error.parameters.values.assign(values.begin(), values.end());
        noteIfDamaged(error);
        return {.error = std::move(error)};
    }
}

void DZDBConnection::noteIfDamaged(const VZSQLError& error) const
{
    if ((error.code == SQLITE_CORRUPT || error.code == SQLITE_NOTADB) && !QFileInfo::exists(m_file.damageMark())
        && !writeFileDurably(m_file.damageMark(), {}))
        qCDebug(storeLog) << "The damage found cannot be noted" << qt_error_string(errno);
}

void DZDBConnection::close()
{
    m_statements.clear();
    m_database.reset();
    m_readsWithoutWriting = false;
}

std::optional<VZSQLError> DZDBConnection::begin()
{
    return control("BEGIN IMMEDIATE", Operation::Begin);
}

std::optional<VZSQLError> DZDBConnection::commit()
{
    return control("COMMIT", Operation::Commit);
}

void DZDBConnection::rollBack()
{
    // Closing ends the transaction too, should even the rollback fail.
    if (m_database && !sqlite3_get_autocommit(m_database->getHandle()) && m_database->tryExec("ROLLBACK") != SQLITE_OK)
        close();
}

bool DZDBConnection::isInTransaction() const
{
    return m_database && !sqlite3_get_autocommit(m_database->getHandle());
}

std::optional<VZSQLError> DZDBConnection::open()
{
    if (m_database)
        return {};
    const bool writes = m_mode != Mode::ReadOnly;
    if (writes)
        restrictToOwner(m_file.path);
    std::unique_ptr<SQLite::Database> database;
    try {
        const int access = writes ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        const std::string name = m_readsWithoutWriting ? withoutWriting(m_file.path) : m_file.path.toStdString();
        database = std::make_unique<SQLite::Database>(name, access | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI);
        sqlite3_busy_handler(database->getHandle(), &DZDBConnection::waitForLock, this);
        if (writes)
            database->exec(writerSettings);
        if (m_mode == Mode::Create)
            database->exec(writeAheadLog);
        m_database = std::move(database);
        return {};
    } catch (const SQLite::Exception& exception) {
        VZSQLError error = errorOf(exception, Operation::Open, database ? database->getHandle() : nullptr);
        // A connection that cannot be opened is gone before it can say why: a folder in the file's place is told here.
        if (struct stat info{}; !error.systemError && ::stat(QFile::encodeName(m_file.path).constData(), &info) == 0
                                && S_ISDIR(info.st_mode))
            error.systemError = EISDIR;
        noteIfDamaged(error);
        return error;
    }
}

// SQLite's own time-out would go on waiting after a request to quit.
int DZDBConnection::waitForLock(void* connection, int attempt)
{
    auto& self = *static_cast<DZDBConnection*>(connection);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        self.m_waitingSince = now;
    if (now - self.m_waitingSince >= self.m_file.lockTimeout || isQuitRequestOlderThan(graceOnQuit))
        return 0;
    std::this_thread::sleep_for(lockNap);
    return 1;
}

std::optional<VZSQLError> DZDBConnection::control(const char* sql, Operation operation)
{
    if (auto error = open())
        return error;
    try {
        m_database->exec(sql);
        return {};
    } catch (const SQLite::Exception& exception) {
        auto error = errorOf(exception, operation, m_database->getHandle());
        noteIfDamaged(error);
        if (sqlite3_get_autocommit(m_database->getHandle()) && isStorageFault(error))
            close();
        return error;
    }
}

SQLite::Statement& DZDBConnection::prepared(const QString& sql)
{
    auto found = m_statements.find(sql);
    if (found == m_statements.end())
        found = m_statements.emplace(sql, std::make_unique<SQLite::Statement>(*m_database, sql.toStdString())).first;
    return *found->second;
}

} // namespace vz
