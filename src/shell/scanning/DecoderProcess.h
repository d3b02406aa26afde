#pragma once

#include "decoder/FrameExchange.h"

#include <QStringList>

#include <chrono>
#include <sys/types.h>

namespace vz {

/// The code reader in a process of its own (src/decoder), so that a frame on which the decoding library fails ends
/// that process and not the application. It starts at the first frame and again at the first after it has ended;
/// after a start that failed, not for a second. Each call waits for its answer: call it off the UI thread, and from
/// one thread at a time.
class DecoderProcess {
public:
    /// The reader beside the application's executable.
    static QStringList installedReader();

    /// `command` is the program's path and its arguments. A frame that it has not answered within `patience` ends it.
    explicit DecoderProcess(QStringList command = installedReader(),
                            std::chrono::milliseconds patience = std::chrono::seconds(3));
    ~DecoderProcess();
    DecoderProcess(const DecoderProcess&) = delete;
    DecoderProcess& operator=(const DecoderProcess&) = delete;

    /// Null when the frame shows no code, and also when the reader failed on it.
    QString textOfCodeIn(const decoder::GreyFrame& frame);

    /// The reader's process, while one runs.
    pid_t pid() const { return m_pid; }

private:
    using Deadline = std::chrono::steady_clock::time_point;

    /// Only once the back-off of a failed start has passed.
    bool start();
    void backOff(const QString& cause);
    /// Ends the reader, unless it has ended already, and collects it.
    void stop();
    bool hasEnded();
    /// Whether it said more than it was asked for, which would be read as the answer to the next frame.
    bool hasSpokenUnasked() const;
    bool send(QByteArrayView bytes, Deadline deadline);
    bool receive(QByteArray& bytes, qsizetype size, Deadline deadline);
    std::optional<QByteArray> reply(Deadline deadline);

    QStringList m_command;
    std::chrono::milliseconds m_patience;
    pid_t m_pid = -1;
    int m_socket = -1;
    /// Of the last reader that has been collected, as `waitpid` gives it.
    int m_endStatus = 0;
    bool m_hasAnswered = false;
    std::chrono::steady_clock::time_point m_nextStart;
    static constexpr std::chrono::milliseconds startBackOff{1000};
};

} // namespace vz
