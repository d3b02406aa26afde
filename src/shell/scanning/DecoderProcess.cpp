/*
 * Runs the code reader as a child process and talks to it over a socket pair: a header and pixels
 * go out, a header and text come back. textOfCodeIn() starts the child when needed and keeps it
 * for later frames; a failed exchange ends it, so that no half-finished reply is left for the next
 * frame. Calls block for up to the given patience and change the process state without a lock, so
 * they must not overlap.
 */
#include "shell/scanning/DecoderProcess.h"

#include "platform/Literals.h"

#include <QCoreApplication>
#include <QFile>
#include <QLoggingCategory>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace vz {
namespace {

Q_LOGGING_CATEGORY(scanLog, "vz.scanning", QtInfoMsg)

using namespace std::chrono;

/// The whole milliseconds left, none once the deadline has passed.
int millisecondsUntil(steady_clock::time_point deadline)
{
    // Rounding up makes a remainder of 0.4 ms wait for 1 ms instead of giving up early. The lower
    // bound matters because poll() takes a negative timeout as no limit.
    const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
    return int(std::clamp<decltype(left)>(left, 0, std::numeric_limits<int>::max()));
}

/// Whether `socket` is ready for `events` before the deadline.
bool waitFor(int socket, short events, steady_clock::time_point deadline)
{
    for (;;) {
        pollfd watched{socket, events, 0};
        // The time left is worked out anew in each round, so interruptions by signals do not
        // extend the deadline. A hang-up also counts as ready, and shows in the send or receive
        // that follows.
        const int ready = ::poll(&watched, 1, millisecondsUntil(deadline));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

QString howItEnded(int status)
{
    if (WIFSIGNALED(status))
        return u"ended by signal %1"_s.arg(WTERMSIG(status));
    return u"exited with %1"_s.arg(WEXITSTATUS(status));
}

/// The child's standard input and output are both `end`; it inherits no other descriptor of ours, such as the claim on
/// the data folder, nor our blocked or ignored signals.
int spawn(pid_t& pid, const QStringList& command, int end)
{
    // `argv` points into these byte arrays, so they have to live until the child has been spawned.
    std::vector<QByteArray> arguments;
    for (const QString& argument : command)
        arguments.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, end, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, end, STDOUT_FILENO);
    // The actions run in the order added. This one also closes `end` itself, so it has to follow
    // both copies. Standard error stays open.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t chosen;
    sigemptyset(&chosen);
    // The setters copy the set, which is why it can serve twice: empty as the mask, then with
    // SIGPIPE as the signals to reset.
    posix_spawnattr_setsigmask(&attributes, &chosen);
    sigaddset(&chosen, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &chosen);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const int error = ::posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

} // namespace

QStringList DecoderProcess::installedReader()
{
    return {QCoreApplication::applicationDirPath() + u"/vadezod-decoder"_s};
}

DecoderProcess::DecoderProcess(QStringList command, std::chrono::milliseconds patience)
    : m_command(std::move(command)), m_patience(patience)
{}

DecoderProcess::~DecoderProcess()
{
    stop();
}

QString DecoderProcess::textOfCodeIn(const decoder::GreyFrame& frame)
{
    // A child may have ended since the last frame, and bytes that it sent unasked would be taken
    // for the reply to this one. Either way it is replaced.
    if (m_pid > 0 && (hasEnded() || hasSpokenUnasked()))
        stop();
    if (m_pid <= 0 && !start())
        return {};
    // One deadline covers sending and reply together, so a slow child cannot claim the full
    // patience for each step.
    const Deadline deadline = steady_clock::now() + m_patience;
    std::optional<QByteArray> text;
    if (send(decoder::headerOf(frame), deadline) && send(frame.pixels, deadline))
        text = reply(deadline);
    if (!text) {
        const bool hasAnswered = m_hasAnswered;
        stop();
        // One that exits of itself before its first answer cannot run here, as when a library is missing; one that a
        // signal ended met a frame that it could not survive, and the next frame starts another at once.
        if (!hasAnswered && WIFEXITED(m_endStatus))
            backOff(howItEnded(m_endStatus));
        else
            qCInfo(scanLog) << "The code reader failed on a frame of" << frame.width << "x" << frame.height;
        return {};
    }
    m_hasAnswered = true;
    // An empty reply means no code, and becomes the null string that CodeFinder::finish() tests
    // for.
    return text->isEmpty() ? QString() : QString::fromUtf8(*text);
}

bool DecoderProcess::start()
{
    // During the back-off, frames count as having no code, and no process is started.
    if (steady_clock::now() < m_nextStart)
        return false;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        backOff(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Our copy of the child's end is closed right after the spawn. If it stayed open, the child's
    // death would not show as the end of the stream, and reply() would wait out its deadline.
    const int error = spawn(m_pid, m_command, ends[1]);
    ::close(ends[1]);
    if (error != 0) {
        ::close(ends[0]);
        // After a failed spawn the value of the pid is not specified, and a positive one would
        // pass for a running child.
        m_pid = -1;
        backOff(QString::fromLocal8Bit(std::strerror(error)));
        return false;
    }
    m_socket = ends[0];
    m_hasAnswered = false;
    return true;
}

void DecoderProcess::backOff(const QString& cause)
{
    qCInfo(scanLog).noquote() << "The code reader" << m_command.value(0) << "cannot start:" << cause
                              << u"; tried again in %1 ms"_s.arg(startBackOff.count());
    m_nextStart = steady_clock::now() + startBackOff;
}

void DecoderProcess::stop()
{
    // hasEnded() comes first, so that a child which exited by itself keeps its own status, and no
    // signal goes to a pid already given back. A child killed here ends by signal, so a mere
    // timeout does not lead to a back-off.
    if (m_pid > 0 && !hasEnded()) {
        ::kill(m_pid, SIGKILL);
        while (::waitpid(m_pid, &m_endStatus, 0) < 0 && errno == EINTR) {
        }
    }
    if (m_socket >= 0)
        ::close(m_socket);
    m_socket = -1;
    m_pid = -1;
}

bool DecoderProcess::hasEnded()
{
    // The result is 0 while the child still runs. Callers make sure that `m_pid` is positive,
    // since waitpid() with -1 would collect any child of the application.
    if (::waitpid(m_pid, &m_endStatus, WNOHANG) != m_pid)
        return false;
    qCInfo(scanLog).noquote() << "The code reader" << howItEnded(m_endStatus);
    m_pid = -1;
    return true;
}

bool DecoderProcess::hasSpokenUnasked() const
{
    char byte = 0;
    // Peeking leaves the byte in place. A closed connection gives 0, which does not count as
    // speaking.
    return ::recv(m_socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) > 0;
}

bool DecoderProcess::send(QByteArrayView bytes, Deadline deadline)
{
    while (!bytes.isEmpty()) {
        if (!waitFor(m_socket, POLLOUT, deadline))
            return false;
        // MSG_NOSIGNAL turns a dead child into an error instead of a SIGPIPE that would end the
        // application. MSG_DONTWAIT may send only a part, so the loop goes on with the rest.
        const ssize_t sent = ::send(m_socket, bytes.data(), size_t(bytes.size()), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (sent <= 0)
            return false;
        bytes = bytes.sliced(sent);
    }
    return true;
}

bool DecoderProcess::receive(QByteArray& bytes, qsizetype size, Deadline deadline)
{
    bytes.resize(size);
    // A size of 0 succeeds at once without touching the socket, as for a reply whose text is
    // empty.
    for (qsizetype filled = 0; filled < size;) {
        if (!waitFor(m_socket, POLLIN, deadline))
            return false;
        const ssize_t read = ::recv(m_socket, bytes.data() + filled, size_t(size - filled), MSG_DONTWAIT);
        if (read < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero bytes mean that the child has closed its end, so the rest will not come.
        if (read <= 0)
            return false;
        filled += read;
    }
    return true;
}

std::optional<QByteArray> DecoderProcess::reply(Deadline deadline)
{
    QByteArray header;
    if (!receive(header, decoder::replyHeaderSize, deadline))
        return std::nullopt;
    const auto length = decoder::textLengthOf(header);
    QByteArray text;
    // A header without a valid length counts as a failure, like a timeout, and makes
    // textOfCodeIn() stop the child.
    if (!length || !receive(text, *length, deadline))
        return std::nullopt;
    return text;
}

} // namespace vz
