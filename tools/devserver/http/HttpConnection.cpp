/*
 * Serves HTTP/1 requests on one socket, one at a time. read gathers bytes, readHead takes the head
 * off them, and once the body is complete the handler gets the request and a responder to answer
 * with. While m_isAnswering is set nothing more is read; send clears it and has read run again,
 * unless the connection is to close. The connection owns its socket and deletes itself when that
 * disconnects.
 */
#include "devserver/http/HttpConnection.h"

#include "platform/Callback.h"
#include "platform/Literals.h"

#include <QTcpSocket>

#include <memory>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <utility>

namespace vz::dev {

namespace {

/// Qt's client holds the rest of a request back until its start is acknowledged, which on a reused connection Linux
/// puts off for 40 ms. The option lasts only until the next answer.
void acknowledgeAtOnce(const QTcpSocket& socket)
{
    const int on = 1;
    setsockopt(int(socket.socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
}

constexpr qsizetype maxHeadSize = 64 * 1024;
constexpr qsizetype maxBodySize = 160 * 1024 * 1024;
constexpr QByteArrayView endOfHead = "\r\n\r\n";

std::optional<RawRequest> parseHead(const QByteArray& head)
{
    QByteArrayList lines = head.split('\n');
    // Splitting at "\n" leaves a "\r" at the end of the line, which trimmed removes.
    const QByteArrayList words = lines.takeFirst().trimmed().split(' ');
    if (words.size() != 3 || !words[1].startsWith('/') || !words[2].startsWith("HTTP/1."))
        return {};

    const QByteArray& target = words[1];
    // Without a question mark the path runs to the end and the query is empty. "/a%20b?x=1" gives
    // the path "a b", without its slash, and the query "x=1", which stays encoded for Form to
    // split.
    const qsizetype queryStart = target.contains('?') ? target.indexOf('?') : target.size();
    RawRequest request{.method = words[0],
                       .path = QString::fromUtf8(QByteArray::fromPercentEncoding(target.mid(1, queryStart - 1))),
                       .query = target.mid(queryStart + 1)};
    for (const QByteArray& line : std::as_const(lines)) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0)
            return {};
        // Names are stored in lower case, so lookups must use lower case as well.
        request.headers.insert(line.first(colon).toLower(), line.sliced(colon + 1).trimmed());
    }
    return request;
}

QByteArray headOf(const RawResponse& response, bool closes)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + (response.status < 400 ? " OK" : " Error");
    if (!response.contentType.isEmpty())
        head += "\r\nContent-Type: " + response.contentType;
    head += "\r\nContent-Length: " + QByteArray::number(response.body.size());
    if (closes)
        head += "\r\nConnection: close";
    return head.append(endOfHead);
}

} // namespace

HttpResponder::HttpResponder(HttpConnection* connection) : m_connection(connection) {}

void HttpResponder::send(const RawResponse& response) const
{
    if (m_connection)
        m_connection->send(response);
}

void HttpResponder::hangUp() const
{
    if (m_connection)
        m_connection->hangUp();
}

void HttpResponder::flood(qint64 length) const
{
    if (m_connection)
        m_connection->flood(length);
}

HttpConnection::HttpConnection(QTcpSocket* socket, HttpHandler handler, QObject* parent)
    : QObject(parent), m_socket(socket), m_handler(std::move(handler))
{
    socket->setParent(this);
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket, &QTcpSocket::readyRead, this, &HttpConnection::read);
    // Deletion is deferred because the signal comes from the socket, a child that would be
    // destroyed while still emitting.
    connect(socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
}

void HttpConnection::send(const RawResponse& response)
{
    // The flag is cleared on the first call, so a second answer to the same request is dropped.
    if (!std::exchange(m_isAnswering, false) || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    m_socket->write(headOf(response, m_closesAfterAnswer) + response.body);
    // disconnectFromHost still writes out what is pending before it closes.
    if (m_closesAfterAnswer)
        m_socket->disconnectFromHost();
    else
        callLater({this, &HttpConnection::read});
}

void HttpConnection::hangUp()
{
    // Unlike disconnectFromHost, abort discards whatever has not been written yet.
    m_socket->abort();
    deleteLater();
}

void HttpConnection::flood(qint64 length)
{
    if (!m_isAnswering || m_socket->state() != QAbstractSocket::ConnectedState)
        return; // It stays answering for ever: nothing more is read.
    // The chunk size is hexadecimal: 10000 is 65,536, the number of bytes that follow.
    static const QByteArray chunk = "10000\r\n" + QByteArray(0x10000, 'x') + "\r\n";
    m_socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
    // The remaining length is shared, since the connected copy of the lambda and the direct call
    // below must count down the same number. It includes the chunk framing, 65,545 bytes a round,
    // so a length of 100,000 takes two chunks.
    const auto sendMore = [this, remaining = std::make_shared<qint64>(length)] {
        if (*remaining <= 0)
            return m_socket->disconnectFromHost();
        // Keeping less than four chunks waiting before each write bounds the memory used, however
        // long the flood; bytesWritten then asks for more.
        for (; *remaining > 0 && m_socket->bytesToWrite() < 4 * chunk.size(); *remaining -= chunk.size())
            m_socket->write(chunk);
    };
    connect(m_socket, &QTcpSocket::bytesWritten, this, sendMore);
    sendMore();
}

void HttpConnection::read()
{
    if (m_isAnswering || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    acknowledgeAtOnce(*m_socket);
    m_received += m_socket->readAll();
    // m_request stays set while the body is still arriving, so the head is parsed once.
    if (!m_request)
        readHead();
    if (!m_request || m_received.size() < m_bodySize)
        return;

    RawRequest request = *std::exchange(m_request, std::nullopt);
    // Bytes beyond the body belong to the next request and stay in m_received: of 25 bytes with a
    // body of 10, 15 are kept.
    request.body = std::exchange(m_received, m_received.sliced(m_bodySize));
    request.body.truncate(m_bodySize);
    // Must be set before the handler runs, because the handler may answer at once and send ignores
    // answers when the flag is clear.
    m_isAnswering = true;
    m_closesAfterAnswer = request.headers.value("connection").toLower() == "close";
    m_handler(request, HttpResponder(this));
}

void HttpConnection::readHead()
{
    const qsizetype headSize = m_received.indexOf(endOfHead);
    // An incomplete head is left for the next read, up to the size limit.
    if (headSize < 0) {
        if (m_received.size() > maxHeadSize)
            refuse(431, u"The request's head is too long."_s);
        return;
    }

    std::optional<RawRequest> request = parseHead(m_received.first(headSize));
    if (!request)
        return refuse(400, u"This is not HTTP."_s);
    bool isNumber = false;
    // A missing length counts as 0, so requests without a body pass. Transfer-Encoding is refused
    // because the body's end is found by length alone.
    m_bodySize = request->headers.value("content-length", "0").toLongLong(&isNumber);
    if (!isNumber || m_bodySize < 0 || request->headers.contains("transfer-encoding"))
        return refuse(411, u"A body needs a Content-Length."_s);
    if (m_bodySize > maxBodySize)
        return refuse(413, u"The body is too large."_s);

    // From here on m_received starts with the body, which is what read measures against
    // m_bodySize.
    m_received.remove(0, headSize + endOfHead.size());
    m_request = std::move(request);
}

void HttpConnection::refuse(int status, const QString& reason)
{
    // send does nothing unless the connection is answering. It closes afterwards, since the place
    // where a next request would start is unknown.
    m_isAnswering = true;
    m_closesAfterAnswer = true;
    send(RawResponse::text(status, reason));
}

} // namespace vz::dev
