#pragma once

#include "store/sql/Batch.h"
#include "store/sql/DZDBConnection.h"

#include <memory>

namespace vz {

/// While it lives, all reads see one state of the store. It may be nested.
class ReadTransaction {
public:
    ReadTransaction();
    ~ReadTransaction();

private:
    Q_DISABLE_COPY_MOVE(ReadTransaction)
};

/// A write that is finished before the caller goes on, on a connection that creates a missing file. It does not wait
/// for queued batches. After the first failure nothing more is run; without a commit nothing is kept.
class WriteTransaction {
public:
    /// On the store's own connection for these writes, which stays open between them.
    WriteTransaction();
    /// On a connection of its own, opened in `mode` and closed by the commit.
    explicit WriteTransaction(DZDBConnection::Mode mode);
    ~WriteTransaction();

    /// Also for reads, which see the changes made so far.
    SQLResult execute(QString sql, Parameters parameters = {});
    void execute(const Batch& batch);
    /// A read whose failure the caller deals with: unlike execute(), it lets the transaction go on, unless SQLite ended
    /// the transaction with it.
    SQLResult tryRead(QString sql, Parameters parameters = {});

    /// Whether every statement succeeded and is durably stored.
    [[nodiscard]] bool commit();
    const std::optional<VZSQLError>& error() const { return m_error; }

private:
    Q_DISABLE_COPY_MOVE(WriteTransaction)

    SQLResult execute(const QueuedStatement& statement);

    std::unique_ptr<DZDBConnection> m_ownConnection;
    DZDBConnection& m_connection;
    std::optional<VZSQLError> m_error;
    bool m_isOpen; ///< Begun, and neither committed nor rolled back.
};

} // namespace vz
