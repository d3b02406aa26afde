#pragma once

#include <QThread>
#include <QUrl>

#include <atomic>
#include <functional>

class QTcpSocket;

namespace vz::test {

/// An HTTP server on loopback, on a thread of its own, that answers a request with chunks without end, as fast as the
/// client takes them. So that a client that never stops cannot take the machine's memory, each answer ends by itself
/// after `giveUpAfter` bytes.
class FloodServer {
public:
    /// Given the body of a request, on the server's thread: a whole answer to send in place of the flood, or nothing.
    using HonestAnswer = std::function<QByteArray(const QByteArray& body)>;

    explicit FloodServer(qint64 giveUpAfter, HonestAnswer honestAnswer = {});
    ~FloodServer();

    /// `path` has no leading "/".
    QUrl url(const QString& path = {}) const;

    /// Requests whose body has arrived, counted from the start.
    int requestCount() const { return m_requests; }
    /// Connections on which the server still sends.
    int openCount() const { return m_open; }
    /// Of all the answers so far.
    qint64 bytesSent() const { return m_sent; }

private:
    void serve(QTcpSocket* socket);
    void flood(QTcpSocket* socket, qint64& sent);

    QThread m_thread;
    quint16 m_port = 0;
    const qint64 m_giveUpAfter;
    const HonestAnswer m_honestAnswer;
    std::atomic<int> m_requests = 0;
    std::atomic<int> m_open = 0;
    std::atomic<qint64> m_sent = 0;
};

} // namespace vz::test
