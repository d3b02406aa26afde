#pragma once

#include "devserver/http/RawMessages.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class QTcpSocket;

namespace vz::dev {

class HttpConnection;

/// The way back to whoever sent a request. It may be kept and used later; once the client has gone it does nothing.
class HttpResponder {
public:
    explicit HttpResponder(HttpConnection* connection);

    void send(const RawResponse& response) const;
    /// Cuts the connection without an answer.
    void hangUp() const;
    /// Answers with chunks of `x` as fast as the client takes them, then closes the connection after `length` bytes.
    void flood(qint64 length) const;

private:
    QPointer<HttpConnection> m_connection;
};

using HttpHandler = std::function<void(const RawRequest&, const HttpResponder&)>;

/// One client's HTTP/1.1 connection: reads a request, waits for its response, then reads the next. It owns the socket
/// and deletes itself when that closes.
class HttpConnection final : public QObject {
    Q_OBJECT
public:
    HttpConnection(QTcpSocket* socket, HttpHandler handler, QObject* parent);

    void send(const RawResponse& response);
    void hangUp();
    void flood(qint64 length);
    /// Whether it has read a request that it has not answered yet.
    bool isAnswering() const { return m_isAnswering; }

private:
    void read();
    void readHead();
    void refuse(int status, const QString& reason);

    QTcpSocket* m_socket;
    HttpHandler m_handler;
    QByteArray m_received;
    std::optional<RawRequest> m_request; // Its head has been read, its body not yet.
    qsizetype m_bodySize = 0;
    bool m_isAnswering = false;
    bool m_closesAfterAnswer = false;
};

} // namespace vz::dev
