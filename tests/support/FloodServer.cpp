/*
 * Answers each complete HTTP request on a worker thread, either with the whole bytes that the
 * honest answer gives or with a flood of chunks. The constructor starts the thread and waits until
 * the port is known; after that the sockets are used on that thread alone, while a test reads the
 * atomic counters. A connection goes from serve, which gathers the request, to flood, which runs
 * again at each bytesWritten signal to refill the socket's buffer.
 */
#include "support/FloodServer.h"

#include "platform/Literals.h"

#include <QSemaphore>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <optional>

namespace vz::test {

namespace {

/// Big enough that loopback fills quickly, small enough that the server itself holds little.
const QByteArray& chunk()
{
    // The size line is hexadecimal: 10000 there is 0x10000, or 65536 bytes of data. With the size
    // line and the closing line break, a chunk is 65545 bytes long.
    static const QByteArray result = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    return result;
}

/// Takes the body of the first request off `received` once it has arrived whole.
std::optional<QByteArray> takeRequest(QByteArray& received)
{
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0)
        return {};
    qsizetype length = 0;
    for (const QByteArray& line : received.first(headSize).split('\n')) {
        // Header names may come in any case. Without this header the length stays 0, and the
        // request ends at its blank line.
        if (line.toLower().startsWith("content-length:"))
            length = line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    const qsizetype end = headSize + 4 + length;
    if (received.size() < end)
        return {};
    QByteArray body = received.sliced(headSize + 4, length);
    received.remove(0, end);
    return body;
}

} // namespace

FloodServer::FloodServer(qint64 giveUpAfter, HonestAnswer honestAnswer)
    : m_giveUpAfter(giveUpAfter), m_honestAnswer(std::move(honestAnswer))
{
    QSemaphore listening;
    auto* server = new QTcpServer;
    server->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, server, &QObject::deleteLater);
    // Runs on the server's thread, as the server is the context object and lives there. It may
    // borrow the local semaphore because the constructor does not return before the release, which
    // also makes the plain m_port readable from the test's thread.
    QObject::connect(&m_thread, &QThread::started, server, [&, server] {
        EXPECT_TRUE(server->listen(QHostAddress::LocalHost));
        m_port = server->serverPort();
        listening.release();
    });
    QObject::connect(server, &QTcpServer::newConnection, server, [this, server] {
        while (QTcpSocket* socket = server->nextPendingConnection())
            serve(socket);
    });
    m_thread.start();
    listening.acquire();
}

FloodServer::~FloodServer()
{
    // The thread must have ended before the members go, since the handlers on it use the counters
    // and the honest answer.
    m_thread.quit();
    m_thread.wait();
}

void FloodServer::serve(QTcpSocket* socket)
{
    ++m_open;
    QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
        --m_open;
        socket->deleteLater();
    });
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received = QByteArray()]() mutable {
        received += socket->readAll();
        const auto body = takeRequest(received);
        if (!body)
            return;
        ++m_requests;
        // After an honest answer the readyRead handler stays connected, so the same connection can
        // bring another request.
        if (const QByteArray answer = m_honestAnswer ? m_honestAnswer(*body) : QByteArray(); !answer.isEmpty())
            return void(socket->write(answer));
        // What follows is ignored.
        QObject::disconnect(socket, &QTcpSocket::readyRead, socket, nullptr);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] { socket->readAll(); });
        socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        // The head just written raises the first bytesWritten, which starts the flood. The handler
        // keeps `sent`, so the limit applies to each connection by itself.
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket,
                         [this, socket, sent = qint64()]() mutable { flood(socket, sent); });
    });
}

void FloodServer::flood(QTcpSocket* socket, qint64& sent)
{
    // The limit is checked once per call, not per chunk. With a limit of 100000, the first call
    // can queue four chunks, 262180 bytes, and the next one closes. No final empty chunk is sent,
    // so the body stays incomplete.
    if (sent >= m_giveUpAfter)
        return socket->disconnectFromHost();
    // Keeps about four chunks queued, so a slow client does not make this side's buffer grow.
    while (socket->bytesToWrite() < 4 * chunk().size()) {
        socket->write(chunk());
        sent += chunk().size();
        m_sent += chunk().size();
    }
}

QUrl FloodServer::url(const QString& path) const
{
    return QUrl(u"http://127.0.0.1:%1/"_s.arg(m_port) + path);
}

} // namespace vz::test
