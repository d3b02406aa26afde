#include "support/Faults.h"

#include "platform/Workers.h"

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vz::test {

namespace {

[[noreturn]] void runAndExit(const std::function<void()>& work) noexcept
{
    {
        const WorkerPool workers; // The parent's threads are missing here.
        work();
    }
    _exit(EXIT_SUCCESS);
}

/// The process forms a group of its own, by which its threads can be waited for.
[[noreturn]] void runTraced(const std::function<void()>& work) noexcept
{
    if (setpgid(0, 0) != 0 || ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0)
        _exit(EXIT_FAILURE);
    kill(getpid(), SIGSTOP);
    runAndExit(work);
}

/// The thread of `child` that stops next; 0 once the whole process has ended.
pid_t waitForStop(pid_t child, int& status)
{
    for (pid_t thread = 0; (thread = waitpid(-child, &status, __WALL)) > 0;) {
        if (WIFSTOPPED(status))
            return thread;
    }
    return 0;
}

/// Whether the thread is about to make a system call that may leave a trace on the disk.
bool isAtStep(pid_t thread)
{
    static const std::set<long> traceless{SYS_brk,     SYS_close,   SYS_fcntl, SYS_futex,      SYS_geteuid,
                                          SYS_getpid,  SYS_madvise, SYS_mmap,  SYS_mprotect,   SYS_munmap,
                                          SYS_pread64, SYS_read,    SYS_statx, SYS_newfstatat, SYS_rt_sigprocmask};
    __ptrace_syscall_info call{};
    ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof(call), &call);
    return call.op == PTRACE_SYSCALL_INFO_ENTRY && !traceless.contains(long(call.entry.nr));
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

void runInOtherProcess(const std::function<void()>& work)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "Cannot fork.";
    if (child == 0)
        runAndExit(work);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(status, 0) << "The work failed.";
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

    int status = 0;
    pid_t thread = waitpid(child, &status, 0);
    ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACECLONE | PTRACE_O_TRACESYSGOOD);

    for (int stepsDone = 0; WIFSTOPPED(status); thread = waitForStop(child, status)) {
        if (isAtStep(thread) && stepsDone++ == step)
            break;
        const long signal = WSTOPSIG(status) & 0x7f; // The high bit marks a system call.
        ptrace(PTRACE_SYSCALL, thread, nullptr, signal == SIGSTOP || signal == SIGTRAP ? 0 : signal);
    }
    if (!WIFSTOPPED(status)) {
        EXPECT_EQ(status, 0) << "The work failed by itself, or processes cannot be traced here.";
        return false;
    }
    kill(child, SIGKILL);
    while (waitForStop(child, status) != 0) {
    }
    return true;
}

} // namespace vz::test
