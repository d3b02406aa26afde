/*
 * Runs background work on a shared set of threads. A pool thread sleeps until a task is queued and
 * runs it with the mutex released, so a task may queue others. Groups and lanes hand their tasks
 * to the current pool, or run them on the calling thread if it refuses.
 */
#include "platform/Workers.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace vz {

WorkerPool::WorkerPool(size_t largestCount) : m_largestCount(std::max<size_t>(1, largestCount)) {}

WorkerPool::~WorkerPool()
{
    {
        const std::scoped_lock lock(m_mutex);
        m_isEnding = true;
    }
    m_wake.notify_all();
    for (std::thread& thread : m_threads)
        thread.join();
}

size_t WorkerPool::defaultCount()
{
    return std::max(4U, std::thread::hardware_concurrency());
}

bool WorkerPool::start(std::function<void()> task)
{
    const std::scoped_lock lock(m_mutex);
    // Queued tasks will use up idle threads: with one idle and one queued, 1 <= 1 starts another
    // thread; with two idle, 2 <= 1 does not.
    if (m_idle <= m_tasks.size() && m_threads.size() < m_largestCount) {
        try {
            m_threads.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // With other threads alive, the task is queued for them instead.
            if (m_threads.empty())
                return false;
        }
    }
    m_tasks.push_back(std::move(task));
    m_wake.notify_one();
    return true;
}

void WorkerPool::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        ++m_idle;
        m_wake.wait(lock, [this] { return !m_tasks.empty() || m_isEnding; });
        --m_idle;
        // What was queued still runs: its giver may wait for it.
        if (m_tasks.empty())
            return;
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        // Destroys the captures while unlocked, since a destructor among them may call start().
        task = nullptr;
        lock.lock();
    }
}

void WorkGroup::start(std::function<void()> task)
{
    {
        const std::scoped_lock lock(m_mutex);
        ++m_running;
    }
    auto counted = [this, task = std::move(task)] {
        task();
        finished();
    };
    if (!WorkerPool::current().start(counted))
        counted();
}

void WorkGroup::waitForDone()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return m_running == 0; });
}

void WorkGroup::finished()
{
    // Notifying under the lock keeps a waiter from returning and destroying the group too early.
    const std::scoped_lock lock(m_mutex);
    if (--m_running == 0)
        m_done.notify_all();
}

void WorkLane::start(std::function<void()> task)
{
    {
        const std::scoped_lock lock(m_mutex);
        m_tasks.push_back(std::move(task));
        if (std::exchange(m_isRunning, true))
            return;
    }
    if (!WorkerPool::current().start([this] { runQueued(); }))
        runQueued();
}

void WorkLane::waitForDone()
{
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [this] { return !m_isRunning; });
}

void WorkLane::runQueued()
{
    std::unique_lock lock(m_mutex);
    while (!m_tasks.empty()) {
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        lock.unlock();
        task();
        task = nullptr;
        lock.lock();
    }
    // Cleared under the lock that found the queue empty, so start() either has its task seen by
    // the loop or begins a new run.
    m_isRunning = false;
    m_done.notify_all();
}

} // namespace vz
