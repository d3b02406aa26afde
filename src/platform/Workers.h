#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace vz {

namespace detail {
/// False when there is no thread to be had.
bool startOnWorker(std::function<void()> task);
} // namespace detail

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

/// Runs `work` on one of the threads that wait for the next piece of work once they are done, or here when there is
/// no thread to be had. For work that the caller waits for soon: starting a thread takes about as long as a small
/// piece of such work.
template <typename Work>
auto onWorker(Work work) -> WorkerResult<std::invoke_result_t<Work>>
{
    auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
    WorkerResult result(task->get_future());
    if (!detail::startOnWorker([task] { (*task)(); }))
        (*task)();
    return result;
}

} // namespace vz
