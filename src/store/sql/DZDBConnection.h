#pragma once

#include "store/sql/QueuedStatement.h"
#include "store/sql/SQLResult.h"

#include <chrono>
#include <memory>
#include <unordered_map>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace vz {

struct DatabaseFile {
    QString path;
    /// How long a statement is tried again while another connection holds the lock; less once a quit is requested.
    std::chrono::milliseconds lockTimeout = std::chrono::seconds(5);

    /// Beside the file while a statement has found it damaged where a start does not read, until a start has checked
    /// it whole or set it aside.
    QString damageMark() const { return path + QLatin1StringView("-damage-seen"); }
};

/// One connection to the database, for one thread at a time. It opens when it is first needed and prepares each SQL
/// text once. Failures are part of the result, and are logged only in the debug category "vz.store". A writer makes the
/// file owner-only; a reader goes on reading when the disk is full.
class DZDBConnection {
public:
    /// `KeepJournal` writes like `Create` but leaves the file's journal as it is, so that a failed upgrade of an
    /// older store changes nothing.
    enum class Mode { ReadOnly, Create, KeepJournal };

    DZDBConnection(DatabaseFile file, Mode mode);
    ~DZDBConnection();

    SQLResult execute(const QueuedStatement& statement);
    bool hasPrepared(const QString& sql) const { return m_statements.contains(sql); }
    void close();

    /// Takes the write lock at once. These give the error, if there is one.
    std::optional<VZSQLError> begin();
    std::optional<VZSQLError> commit();
    /// Does nothing outside a transaction.
    void rollBack();
    /// Whether a transaction has begun and is still open: SQLite ends some when a statement in them fails.
    bool isInTransaction() const;

private:
    Q_DISABLE_COPY_MOVE(DZDBConnection)

    SQLResult run(const QueuedStatement& statement);
    /// Notes on the disk that SQLite found the file damaged, so that the next start looks through all of it.
    void noteIfDamaged(const VZSQLError& error) const;
    std::optional<VZSQLError> open();
    std::optional<VZSQLError> control(const char* sql, VZSQLError::Operation operation);
    static int waitForLock(void* connection, int attempt);
    SQLite::Statement& prepared(const QString& sql);

    DatabaseFile m_file;
    Mode m_mode;
    std::unique_ptr<SQLite::Database> m_database;
    std::unordered_map<QString, std::unique_ptr<SQLite::Statement>> m_statements;
    /// A reader on a full disk, which closes after each use.
    bool m_readsWithoutWriting = false;
    std::chrono::steady_clock::time_point m_waitingSince;
};

} // namespace vz
