#pragma once

#include "platform/Callback.h"
#include "platform/Workers.h"
#include "store/sql/Batch.h"
#include "store/sql/DZDBConnection.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace vz {

/// Runs write batches in the background, one at a time in the order queued, and calls their handlers in that order on
/// the UI thread. Destroying it finishes the queued writes but calls no more handlers.
class SQLRunner : public QObject {
public:
    /// Receives one result for each statement of the batch.
    using ResultHandler = Callback<const std::vector<SQLResult>&>;
    using ErrorHandler = Callback<const VZSQLError&>;
    /// Receives the steps done and their total: the statements, and the beginning and commit of a transaction.
    using ProgressHandler = Callback<int, int>;

    /// Opens nothing.
    explicit SQLRunner(DatabaseFile file, int maxReadConnections = 5);
    ~SQLRunner() override;

    /// A batch that fails leaves nothing behind. An empty one succeeds before this returns.
    void executeModify(Batch batch, ResultHandler resultHandler = {}, ErrorHandler errorHandler = {},
                       ProgressHandler progressHandler = {});
    void executeModifySingle(QueuedStatement statement, ResultHandler resultHandler = {},
                             ErrorHandler errorHandler = {}, ProgressHandler progressHandler = {});

    /// Reads in the background on a pooled connection, after the batch that is running.
    void execute(QueuedStatement statement, Callback<const SQLResult&> handler, ErrorHandler errorHandler = {});
    int numConnections() const { return m_readConnectionCount; }

    /// Runs `work` in the background, in its turn among the batches.
    void runInBackground(std::function<void()> work, Callback<> done = {});

    /// Calls back as soon as nothing is queued or running, which may be at once.
    void whenIdle(Callback<> callback);
    /// Blocks until then, calling the handlers on the way.
    void waitUntilIdle();
    bool isIdle() const;

    /// Closes the connections once the runner is idle. They open again when they are needed.
    void close(Callback<> resultHandler);

    /// Also told when a batch or read fails because its connection cannot be opened.
    ErrorHandler connectionErrorHandler;

private:
    struct PendingBatch;
    struct PendingStatement;

    void post(std::function<void()> action);
    void finishWrite();
    void checkPending();
    void startRead(std::shared_ptr<PendingStatement> read);
    std::shared_ptr<DZDBConnection> takeReadConnection(const QString& sql);
    void report(const VZSQLError& error, const ErrorHandler& errorHandler) const;

    DatabaseFile m_file;
    DZDBConnection m_blockingConnection;
    bool m_isBlockingConnectionUsed = false;
    // Handlers stay on the UI thread, with whatever they have captured.
    std::deque<Callback<>> m_writeHandlers;
    std::deque<std::shared_ptr<PendingStatement>> m_heldReads;
    std::deque<std::shared_ptr<PendingStatement>> m_queuedReads;
    std::vector<std::shared_ptr<PendingStatement>> m_runningReads;
    std::vector<std::shared_ptr<DZDBConnection>> m_idleReadConnections;
    int m_readConnectionCount = 0;
    std::deque<Callback<>> m_idleHandlers;
    int m_largestReadCount;
    WorkLane m_writer;
    WorkGroup m_readers;
};

} // namespace vz
