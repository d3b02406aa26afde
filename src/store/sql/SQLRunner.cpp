/*
 * Queues writes on a single background lane and reads on a pool of read-only connections, and
 * brings each outcome back to the runner's own thread as a posted call. The queues, the handlers
 * and the pool are touched only there, so they need no lock; a worker uses just its pending object
 * and its connection. A read asked for while writes are outstanding is held until the front write
 * has finished. Each finished write or read ends in checkPending(), which starts further reads and
 * then calls idle handlers.
 */
#include "store/sql/SQLRunner.h"

#include <QCoreApplication>

#include <algorithm>

namespace vz {

struct SQLRunner::PendingBatch {
    void run(DZDBConnection& connection, const std::function<void(int, int)>& reportProgress)
    {
        const auto& statements = batch.statements();
        // One statement with one row is atomic by itself, so it goes without a transaction and
        // counts 1 step. Three statements count 3 + 2 = 5. The batch must not be empty, because
        // front() is read here.
        const bool needsTransaction = statements.size() > 1 || statements.front().rowCount() > 1;
        const int total = int(statements.size()) + (needsTransaction ? 2 : 0);
        int done = 0;
        const auto step = [&](std::optional<VZSQLError> failure) {
            error = std::move(failure);
            if (!error)
                reportProgress(++done, total);
        };

        if (needsTransaction)
            step(connection.begin());
        for (auto statement = statements.begin(); !error && statement != statements.end(); ++statement)
            step(results.emplace_back(connection.execute(*statement)).error);
        if (needsTransaction && !error)
            step(connection.commit());
        // This also covers a commit that failed, which can leave the transaction open on a
        // connection that later batches use.
        if (error)
            connection.rollBack();
        // Must come last, since `statements` refers into the batch.
        batch = {};
    }

    Batch batch;
    ProgressHandler progressHandler;
    std::vector<SQLResult> results;
    std::optional<VZSQLError> error;
};

struct SQLRunner::PendingStatement {
    QueuedStatement statement;
    Callback<const SQLResult&> handler;
    ErrorHandler errorHandler;
    std::shared_ptr<DZDBConnection> connection;
    SQLResult result;
};

SQLRunner::SQLRunner(DatabaseFile file, int maxReadConnections)
    : m_file(std::move(file)), m_blockingConnection(m_file, DZDBConnection::Mode::Create),
      m_largestReadCount(maxReadConnections)
{}

SQLRunner::~SQLRunner()
{
    // The workers hold plain pointers to the runner and its pending objects, so both have to end
    // before any member is destroyed. Calls they posted are discarded together with the QObject.
    m_readers.waitForDone();
    m_writer.waitForDone();
}

void SQLRunner::executeModify(Batch batch, ResultHandler resultHandler, ErrorHandler errorHandler,
                              ProgressHandler progressHandler)
{
    if (batch.isEmpty())
        return resultHandler({});

    const bool wantsProgress = bool(progressHandler);
    // Owned by the handler below, which outlasts the work and its progress reports.
    auto owned = std::make_shared<PendingBatch>(std::move(batch), std::move(progressHandler));
    // The work gets a plain pointer so that a worker can't be the last owner and destroy the
    // handlers on its thread.
    const auto work = [this, pending = owned.get(), wantsProgress] {
        pending->run(m_blockingConnection, [&](int done, int total) {
            if (wantsProgress)
                post([pending, done, total] { pending->progressHandler(done, total); });
        });
    };
    // Tells close() that there is something to close. The closing work itself goes through
    // runInBackground(), which leaves the flag alone; otherwise close() would repeat forever.
    m_isBlockingConnectionUsed = true;
    runInBackground(work, {this, [this, owned, resultHandler, errorHandler] {
                               if (owned->error)
                                   report(*owned->error, errorHandler);
                               else
                                   resultHandler(owned->results);
                           }});
}

void SQLRunner::executeModifySingle(QueuedStatement statement, ResultHandler resultHandler, ErrorHandler errorHandler,
                                    ProgressHandler progressHandler)
{
    executeModify(std::move(statement), std::move(resultHandler), std::move(errorHandler), std::move(progressHandler));
}

void SQLRunner::execute(QueuedStatement statement, Callback<const SQLResult&> handler, ErrorHandler errorHandler)
{
    // With writes A and B outstanding, a new read waits for A only and may then run beside B.
    auto& queue = m_writeHandlers.empty() ? m_queuedReads : m_heldReads;
    queue.push_back(
        std::make_shared<PendingStatement>(std::move(statement), std::move(handler), std::move(errorHandler)));
    checkPending();
}

void SQLRunner::runInBackground(std::function<void()> work, Callback<> done)
{
    // An entry is added even for an empty callback, because the length of this queue is what tells
    // isIdle() and execute() about unfinished writes. The lane's order makes the front entry
    // belong to the work that finishes next.
    m_writeHandlers.push_back(std::move(done));
    m_writer.start([this, work = std::move(work)] {
        work();
        post([this] { finishWrite(); });
    });
}

void SQLRunner::whenIdle(Callback<> callback)
{
    m_idleHandlers.push_back(std::move(callback));
    checkPending();
}

void SQLRunner::waitUntilIdle()
{
    // Handlers delivered here may queue more work, hence the loop.
    while (!isIdle()) {
        m_writer.waitForDone();
        m_readers.waitForDone();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    }
}

bool SQLRunner::isIdle() const
{
    return m_writeHandlers.empty() && m_queuedReads.empty() && m_runningReads.empty();
}

void SQLRunner::close(Callback<> resultHandler)
{
    whenIdle({this, [this, resultHandler] {
                  // When idle, no read is running, so every read connection is back in this list.
                  m_idleReadConnections.clear();
                  m_readConnectionCount = 0;
                  if (!std::exchange(m_isBlockingConnectionUsed, false))
                      return resultHandler();
                  // Asking again afterwards lets what was queued meanwhile run first.
                  runInBackground([this] { m_blockingConnection.close(); },
                                  {this, [this, resultHandler] { close(resultHandler); }});
              }});
}

void SQLRunner::post(std::function<void()> action)
{
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

void SQLRunner::finishWrite()
{
    // The entry is removed and the held reads are released before the handler runs. The handler
    // therefore sees its write as finished, and a read it asks for lines up behind those that
    // waited.
    const Callback<> handler = std::move(m_writeHandlers.front());
    m_writeHandlers.pop_front();
    std::ranges::move(std::exchange(m_heldReads, {}), std::back_inserter(m_queuedReads));
    handler();
    checkPending();
}

void SQLRunner::checkPending()
{
    while (!m_queuedReads.empty() && std::ssize(m_runningReads) < m_largestReadCount) {
        startRead(std::move(m_queuedReads.front()));
        m_queuedReads.pop_front();
    }
    while (!m_idleHandlers.empty() && isIdle()) {
        // Taken off the queue before the call, since a handler that queues something enters
        // checkPending() again and would otherwise be called twice.
        const Callback<> handler = std::move(m_idleHandlers.front());
        m_idleHandlers.pop_front();
        handler();
    }
}

void SQLRunner::startRead(std::shared_ptr<PendingStatement> pending)
{
    pending->connection = takeReadConnection(pending->statement.statementText());
    m_runningReads.push_back(pending);
    m_readers.start([this, read = pending.get()] {
        read->result = read->connection->execute(read->statement);
        post([this, read] {
            const auto running = std::ranges::find(m_runningReads, read, &std::shared_ptr<PendingStatement>::get);
            // m_runningReads owned the read until now. Its slot and connection are given back
            // before the handler is called, so a read started by the handler can use both.
            const auto finished = std::move(*running);
            m_runningReads.erase(running);
            m_idleReadConnections.push_back(std::move(finished->connection));
            if (finished->result.failed())
                report(*finished->result.error, finished->errorHandler);
            else
                finished->handler(finished->result);
            checkPending();
        });
    });
}

std::shared_ptr<DZDBConnection> SQLRunner::takeReadConnection(const QString& sql)
{
    auto& idle = m_idleReadConnections;
    // A connection is created only when all existing ones are busy, and startRead() is reached
    // only below the limit, so the count can't pass m_largestReadCount.
    if (idle.empty()) {
        ++m_readConnectionCount;
        return std::make_shared<DZDBConnection>(m_file, DZDBConnection::Mode::ReadOnly);
    }
    // A connection that has already prepared this text saves preparing it again; failing that, the
    // first idle one serves.
    auto chosen = std::ranges::find_if(idle, [&](const auto& connection) { return connection->hasPrepared(sql); });
    if (chosen == idle.end())
        chosen = idle.begin();
    auto connection = std::move(*chosen);
    idle.erase(chosen);
    return connection;
}

void SQLRunner::report(const VZSQLError& error, const ErrorHandler& errorHandler) const
{
    if (error.operation == VZSQLError::Operation::Open)
        connectionErrorHandler(error);
    errorHandler(error);
}

} // namespace vz
