/*
 * Wraps each pending TCP connection in an HttpConnection that is a child of the listener, so the
 * listener's direct children double as the list of live connections.
 */
#include "devserver/http/HttpServer.h"

namespace vz::dev {

HttpServer::HttpServer(HttpHandler handler)
{
    QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this, handler = std::move(handler)] {
        // One signal may stand for several waiting sockets, so the queue is drained until it gives
        // null.
        while (QTcpSocket* socket = m_listener.nextPendingConnection())
            new HttpConnection(socket, handler, &m_listener);
    });
}

bool HttpServer::listen(quint16 port)
{
    return m_listener.listen(QHostAddress::LocalHost, port);
}

void HttpServer::close()
{
    m_listener.close();
    for (HttpConnection* connection : m_listener.findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly))
        connection->hangUp();
}

int HttpServer::unansweredCount() const
{
    const auto connections = m_listener.findChildren<HttpConnection*>(Qt::FindDirectChildrenOnly);
    return int(std::ranges::count_if(connections, &HttpConnection::isAnswering));
}

} // namespace vz::dev
