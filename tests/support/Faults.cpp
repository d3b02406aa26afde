#include "support/Faults.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {

namespace {

[[noreturn]] void runTraced(const std::function<void()>& work) noexcept
{
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
        _exit(EXIT_FAILURE);
    kill(getpid(), SIGSTOP);
    work();
    _exit(EXIT_SUCCESS);
}

int waitForChange(pid_t child)
{
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

} // namespace

FullDisk::FullDisk(rlim_t largestFile) : m_previousHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &m_previousLimit);
    const rlimit limit{largestFile, m_previousLimit.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &m_previousLimit);
    std::signal(SIGXFSZ, m_previousHandler);
}

bool crashAtStep(int step, const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child < 0) {
        ADD_FAILURE() << "Cannot fork.";
        return false;
    }
    if (child == 0)
        runTraced(work);

    // The child stops on entering a system call and again on leaving it.
    int status = waitForChange(child);
    for (int stops = 0; WIFSTOPPED(status) && stops <= 2 * step; ++stops) {
        const long signal = stops == 0 || WSTOPSIG(status) == SIGTRAP ? 0 : WSTOPSIG(status);
        ptrace(PTRACE_SYSCALL, child, nullptr, signal);
        status = waitForChange(child);
    }
    if (!WIFSTOPPED(status)) {
        EXPECT_EQ(status, 0) << "The work failed by itself, or processes cannot be traced here.";
        return false;
    }
    kill(child, SIGKILL);
    waitForChange(child);
    return true;
}

} // namespace vz::test
