#pragma once

#include "devserver/http/HttpConnection.h"

#include <QTcpServer>

namespace vz::dev {

/// Accepts HTTP connections on the loopback address and hands each request to one handler.
class HttpServer {
public:
    explicit HttpServer(HttpHandler handler);
    ~HttpServer() { close(); }

    /// Port 0 stands for any free one.
    [[nodiscard]] bool listen(quint16 port);
    /// Stops listening and cuts every connection.
    void close();

    bool isListening() const { return m_listener.isListening(); }
    quint16 port() const { return m_listener.serverPort(); }
    QString errorString() const { return m_listener.errorString(); }
    /// The requests read and not yet answered.
    int unansweredCount() const;

private:
    QTcpServer m_listener;
};

} // namespace vz::dev
