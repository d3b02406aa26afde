#pragma once

#include <QtGlobal>

#include <functional>
#include <sys/resource.h>

namespace vz::test {

/// While it lives, no file of this process can be written beyond `largestFile` bytes. That holds for root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t largestFile = 0);
    ~FullDisk();

private:
    Q_DISABLE_COPY_MOVE(FullDisk)

    rlimit m_previousLimit{};
    void (*m_previousHandler)(int);
};

/// While it lives, zlib fails in every thread of this process as it does when it cannot have the memory that it needs.
class ZlibWithoutMemory {
public:
    ZlibWithoutMemory();
    ~ZlibWithoutMemory();

private:
    Q_DISABLE_COPY_MOVE(ZlibWithoutMemory)
};

/// Runs `work` in a forked process and waits for its end. The work can use only threads that it starts itself, and its
/// expectations go unheard.
void runInOtherProcess(const std::function<void()>& work);

/// The same, but kills the process just before its step number `step`, counted from 0: the steps are the system calls
/// of all its threads, but for those that only read, lock or allocate. False when the work got to its end first.
///
///     for (int step = 0; crashAtStep(step, save); ++step)
///         EXPECT_THAT(load(), AnyOf(before, after));
bool crashAtStep(int step, const std::function<void()>& work);

} // namespace vz::test
