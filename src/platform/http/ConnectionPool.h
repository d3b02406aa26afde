#pragma once

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>

#include <memory>
#include <vector>

namespace vz {

/// Lends each request a network manager of its own, and with it a connection whose age is known. A post is never
/// repeated, so it must not be put on a connection that the server or a router may have dropped meanwhile.
class ConnectionPool {
public:
    using Connection = std::unique_ptr<QNetworkAccessManager>;

    /// One that has answered a moment ago, or a new one.
    Connection take();
    void giveBack(Connection connection);
    void clearCookies() { m_cookies.setAllCookies({}); }

private:
    struct CookieJar : QNetworkCookieJar {
        using QNetworkCookieJar::setAllCookies;
    };

    struct Idle {
        Connection connection;
        QDateTime since; ///< By the calendar, because the uptime stands still while a device sleeps.
    };

    CookieJar m_cookies;
    std::vector<Idle> m_idle;
};

} // namespace vz
