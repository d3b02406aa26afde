#pragma once

#include <QtGlobal>

#include <atomic>
#include <thread>

namespace vz::test {

/// How much more memory this process has taken at its peak since construction: its real resident size, as the kernel
/// counts it. The address sanitizer keeps freed memory resident for a while, to catch its use; under it, what counts
/// is the memory allocated and not yet freed, sampled every millisecond.
class ResidentGrowth {
public:
    ResidentGrowth();
    ~ResidentGrowth();

    qint64 peak() const;

private:
    Q_DISABLE_COPY_MOVE(ResidentGrowth)

    qint64 m_start;
    std::atomic<qint64> m_peak;
    std::atomic<bool> m_isDone = false;
    std::thread m_sampler;
};

} // namespace vz::test
