#include "platform/Workers.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include <unistd.h>

namespace vz::detail {

namespace {

class Workers {
public:
    /// Those of this process. A child made by fork() has none of its parent's threads, and maybe a lock that one of
    /// them held, so it makes its own; the parent's are left as they are.
    static Workers& shared()
    {
        static std::atomic<Workers*> current = nullptr;
        Workers* workers = current.load();
        if (!workers || workers->m_process != getpid()) {
            auto made = std::unique_ptr<Workers>(new Workers);
            // Another thread of this process may have made them meanwhile; then those are these.
            if (current.compare_exchange_strong(workers, made.get()))
                workers = made.release();
        }
        return *workers;
    }

    bool start(std::function<void()> task)
    {
        const std::scoped_lock lock(m_mutex);
        if (m_idle <= m_tasks.size() && m_threads.size() < largestCount()) {
            try {
                m_threads.emplace_back([this] { work(); });
            } catch (const std::system_error&) {
                if (m_threads.empty())
                    return false;
            }
        }
        m_tasks.push_back(std::move(task));
        m_wake.notify_one();
        return true;
    }

private:
    // Those in use last as long as the process, waiting, and never touch what the process destroys as it ends.
    Workers() = default;
    ~Workers() = default;
    Q_DISABLE_COPY_MOVE(Workers)
    friend std::default_delete<Workers>;

    static size_t largestCount() { return std::max(2U, std::thread::hardware_concurrency()); }

    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            ++m_idle;
            m_wake.wait(lock, [this] { return !m_tasks.empty(); });
            --m_idle;
            auto task = std::move(m_tasks.front());
            m_tasks.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_tasks;
    std::vector<std::thread> m_threads;
    size_t m_idle = 0;
    const pid_t m_process = getpid();
};

} // namespace

bool startOnWorker(std::function<void()> task)
{
    return Workers::shared().start(std::move(task));
}

} // namespace vz::detail
