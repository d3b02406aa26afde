#include "platform/http/ConnectionPool.h"

#include "platform/Literals.h"
#include "platform/device/Clock.h"

#include <poll.h>

namespace vz {

namespace {

/// Well below the five seconds after which common servers close an idle connection.
constexpr std::chrono::milliseconds longestIdleTime = 2s;
constexpr qint64 readBufferSize = 256 * 1024;

QUrl serverOf(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
}

/// Whatever the server sends on an idle connection is no answer to anything: the connection is closing, or unusable.
/// The system is asked too, since the event loop may not have got to it yet.
bool isStillUsable(const QSslSocket& connection)
{
    if (connection.state() != QAbstractSocket::ConnectedState || connection.bytesAvailable() > 0)
        return false;
    pollfd socket{.fd = int(connection.socketDescriptor()), .events = POLLIN | POLLRDHUP};
    return ::poll(&socket, 1, 0) == 0;
}

} // namespace

ConnectionPool::Connection ConnectionPool::take(const QUrl& url)
{
    const QDateTime now = Clock::current().now();
    std::erase_if(m_idle, [&](Idle& idle) {
        const bool isStale =
            qAbs(idle.since.msecsTo(now)) > longestIdleTime.count() || !isStillUsable(*idle.connection);
        if (isStale)
            idle.connection.release()->deleteLater(); // Its last answer may still be on the call stack.
        return isStale;
    });

    const QUrl server = serverOf(url);
    const auto idle = std::ranges::find(m_idle, server, &Idle::server);
    if (idle == m_idle.end()) {
        auto connection = std::make_unique<QSslSocket>();
        // What has arrived waits in the socket only until the event loop hands it on, also on an idle connection.
        connection->setReadBufferSize(readBufferSize);
        return connection;
    }
    Connection connection = std::move(idle->connection);
    m_idle.erase(idle);
    return connection;
}

void ConnectionPool::giveBack(const QUrl& url, Connection connection)
{
    connection->disconnect();
    m_idle.push_back({serverOf(url), std::move(connection), Clock::current().now()});
}

} // namespace vz
