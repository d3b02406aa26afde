#pragma once

#include "store/sql/Batch.h"
#include "store/sql/DZDBConnection.h"

namespace vz {

/// While it lives, all reads see one state of the store. It may be nested.
class ReadTransaction {
public:
    ReadTransaction();
    ~ReadTransaction();

private:
    Q_DISABLE_COPY_MOVE(ReadTransaction)
};

/// A write that is finished before the caller goes on, on a connection of its own that creates a missing file. It does
/// not wait for queued batches. After the first failure nothing more is run; without a commit nothing is kept.
class WriteTransaction {
public:
    explicit WriteTransaction(DZDBConnection::Mode mode = DZDBConnection::Mode::Create);

    /// Also for reads, which see the changes made so far.
    SQLResult execute(QString sql, Parameters parameters = {});
    void execute(const Batch& batch);

    /// Whether every statement succeeded and is durably stored.
    [[nodiscard]] bool commit();
    const std::optional<VZSQLError>& error() const { return m_error; }

private:
    SQLResult execute(const QueuedStatement& statement);

    DZDBConnection m_connection;
    std::optional<VZSQLError> m_error;
};

} // namespace vz
