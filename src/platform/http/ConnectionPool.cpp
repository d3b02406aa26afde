#include "platform/http/ConnectionPool.h"

#include "platform/Literals.h"
#include "platform/device/Clock.h"

namespace vz {

namespace {

/// Well below the five seconds after which common servers close an idle connection.
constexpr std::chrono::milliseconds longestIdleTime = 2s;

} // namespace

ConnectionPool::Connection ConnectionPool::take()
{
    const QDateTime now = Clock::current().now();
    std::erase_if(m_idle, [&](Idle& idle) {
        const bool isStale = qAbs(idle.since.msecsTo(now)) > longestIdleTime.count();
        if (isStale)
            idle.connection.release()->deleteLater(); // Its last answer may still be on the call stack.
        return isStale;
    });

    if (m_idle.empty()) {
        auto connection = std::make_unique<QNetworkAccessManager>();
        connection->setCookieJar(&m_cookies);
        m_cookies.setParent(nullptr); // The manager has adopted it, but all of them share it.
        return connection;
    }
    Connection connection = std::move(m_idle.back().connection);
    m_idle.pop_back();
    return connection;
}

void ConnectionPool::giveBack(Connection connection)
{
    m_idle.push_back({std::move(connection), Clock::current().now()});
}

} // namespace vz
