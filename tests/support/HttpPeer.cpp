/*
 * Listens on loopback in the thread that built it, so requests arrive only while that thread runs
 * its event loop. Each accepted connection gets a byte buffer of its own, in which read gathers
 * data until a request is whole; the request is then stored in `requests` and handed to
 * `onRequest`. Answers go out through the stored request, at once or later, and its guarded socket
 * pointer turns an answer to a deleted socket into nothing.
 */
#include "support/HttpPeer.h"

#include "platform/Literals.h"
#include "support/Waiting.h"

#include <gtest/gtest.h>

#include <memory>

namespace vz::test {

namespace {

HttpPeer::Request parseHead(const QByteArray& head)
{
    // Splitting at "\n" leaves a "\r" on each line, which trimming removes from the header values.
    // Of headers with the same name, the last one stays.
    QByteArrayList lines = head.split('\n');
    const QByteArrayList words = lines.takeFirst().split(' ');
    HttpPeer::Request request{.method = words.value(0), .target = words.value(1)};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

} // namespace

void HttpPeer::Request::answer(const QByteArray& content, int status, const QByteArray& extraHeaders) const
{
    // The length is sent with the content, so the client knows where the answer ends while the
    // connection stays open. For "ok" it is 2.
    sendRaw("HTTP/1.1 " + QByteArray::number(status) + " Status\r\nContent-Length: "
            + QByteArray::number(content.size()) + "\r\n" + extraHeaders + "\r\n" + content);
}

void HttpPeer::Request::sendRaw(const QByteArray& bytes) const
{
    if (socket && socket->state() == QAbstractSocket::ConnectedState)
        socket->write(bytes);
}

void HttpPeer::Request::stream(const QByteArray& head, const QByteArray& piece, qint64 upTo) const
{
    sendRaw(head);
    if (!socket)
        return;
    // The countdown is shared because connect stores a copy of this lambda: the direct call below
    // and the later signals must reduce the same number. Pieces go out whole, so with `upTo` 10
    // and a piece of 4 bytes, three pieces or 12 bytes are sent before the connection closes.
    const auto sendMore = [socket = socket.data(), piece, remaining = std::make_shared<qint64>(upTo)] {
        if (*remaining <= 0)
            return socket->disconnectFromHost();
        if (socket->bytesToWrite() < piece.size()) {
            socket->write(piece);
            *remaining -= piece.size();
        }
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, sendMore);
    // Starts the stream even when an empty head causes no bytesWritten signal.
    sendMore();
}

void HttpPeer::Request::hangUp() const
{
    if (socket)
        socket->disconnectFromHost();
}

HttpPeer::HttpPeer()
{
    EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] { accept(); });
}

QUrl HttpPeer::url(const QString& path) const
{
    return QUrl(u"http://127.0.0.1:%1/"_s.arg(m_server.serverPort()) + path);
}

bool HttpPeer::waitForRequests(std::size_t count) const
{
    return waitFor([&] { return requests.size() >= count; });
}

void HttpPeer::accept()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        ++connectionCount;
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QTcpSocket::readyRead, socket,
                         [this, socket, received = QByteArray()]() mutable { read(socket, received); });
    }
}

void HttpPeer::read(QTcpSocket* socket, QByteArray& received)
{
    received += socket->readAll();
    const qsizetype headSize = received.indexOf("\r\n\r\n");
    if (headSize < 0)
        return;
    Request request = parseHead(received.first(headSize));
    const qsizetype bodyStart = headSize + 4;
    // A missing header reads as 0, so such a request is complete with its head.
    if (received.size() < bodyStart + request.headers.value("content-length").toLongLong())
        return;

    // Everything after the head becomes the body and the buffer starts empty again, so a client
    // must wait for its answer before it sends the next request on this connection.
    request.body = std::exchange(received, {}).sliced(bodyStart);
    request.socket = socket;
    // Appending to a deque leaves references to earlier requests valid, so a test may hold on to
    // one.
    requests.push_back(std::move(request));
    if (onRequest)
        onRequest(requests.back());
}

} // namespace vz::test
