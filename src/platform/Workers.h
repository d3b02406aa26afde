#pragma once

#include "platform/Ambient.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace vz {

/// The threads that do the application's work in the background: each waits for the next piece of work once it is
/// done, and a new one starts only while every other is busy, up to a limit. One for the process, made in main(); a
/// test puts its own on its stack. Destroying it runs what is queued and waits for all of it.
class WorkerPool : public Ambient<WorkerPool> {
public:
    explicit WorkerPool(size_t largestCount = defaultCount());
    ~WorkerPool();

    /// False when there is no thread to be had; then `task` is not run.
    bool start(std::function<void()> task);

    /// As many as the processor runs at once, and at least four: some of the work waits for the disk.
    static size_t defaultCount();

private:
    Q_DISABLE_COPY_MOVE(WorkerPool)

    void work();

    const size_t m_largestCount;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    bool m_isEnding = false;
};

/// Work given to the pool, counted until it is done, so that its giver can wait for all of it.
class WorkGroup {
public:
    WorkGroup() = default;
    ~WorkGroup() { waitForDone(); }

    /// Runs `task` on the pool, or here when there is no thread to be had.
    void start(std::function<void()> task);
    void waitForDone();

private:
    Q_DISABLE_COPY_MOVE(WorkGroup)

    void finished();

    std::mutex m_mutex;
    std::condition_variable m_done;
    size_t m_running = 0;
};

/// Work given to the pool that runs one piece at a time, in the order given.
class WorkLane {
public:
    WorkLane() = default;
    ~WorkLane() { waitForDone(); }

    void start(std::function<void()> task);
    void waitForDone();

private:
    Q_DISABLE_COPY_MOVE(WorkLane)

    void runQueued();

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::deque<std::function<void()>> m_tasks;
    bool m_isRunning = false;
};

/// What work on a worker gives. It is waited for as it goes, also when nobody asked for it: the work may read what the
/// caller holds only until then.
template <typename T>
class WorkerResult {
public:
    explicit WorkerResult(std::future<T> future) : m_future(std::move(future)) {}
    WorkerResult(WorkerResult&&) noexcept = default;
    WorkerResult& operator=(WorkerResult&&) = delete;
    ~WorkerResult()
    {
        if (m_future.valid())
            m_future.wait();
    }

    /// Waits for it; once only.
    T get() { return m_future.get(); }

private:
    std::future<T> m_future;
};

/// Runs `work` on the pool, or here when there is no thread to be had. For work that the caller waits for soon:
/// starting a thread takes about as long as a small piece of such work.
template <typename Work>
auto onWorker(Work work) -> WorkerResult<std::invoke_result_t<Work>>
{
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    WorkerResult result(task->get_future());
    if (!WorkerPool::current().start([task] { (*task)(); }))
        (*task)();
    return result;
}

} // namespace vz
