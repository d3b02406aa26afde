#pragma once

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <deque>
#include <functional>

namespace vz::test {

/// An HTTP server on loopback that does only what a test tells it: in `onRequest`, or later through `requests`.
class HttpPeer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;                    ///< Path and query.
        QMap<QByteArray, QByteArray> headers; ///< By their names in lower case.
        QByteArray body;
        QPointer<QTcpSocket> socket; ///< Null once the connection has closed.

        /// Each of `extraHeaders` ends with "\r\n".
        void answer(const QByteArray& content, int status = 200, const QByteArray& extraHeaders = {}) const;
        void sendRaw(const QByteArray& bytes) const;
        /// Sends `head`, then `piece` again and again as fast as the client takes it, until the client hangs up or
        /// `upTo` bytes have gone.
        void stream(const QByteArray& head, const QByteArray& piece, qint64 upTo) const;
        void hangUp() const;
    };

    HttpPeer();

    /// `path` has no leading "/".
    QUrl url(const QString& path = {}) const;
    /// Runs the event loop until that many requests have arrived in all.
    [[nodiscard]] bool waitForRequests(std::size_t count) const;

    std::function<void(const Request&)> onRequest;
    std::deque<Request> requests;
    int connectionCount = 0;

private:
    void accept();
    void read(QTcpSocket* socket, QByteArray& received);

    QTcpServer m_server;
};

} // namespace vz::test
