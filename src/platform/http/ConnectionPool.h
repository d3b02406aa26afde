#pragma once

#include <QDateTime>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslSocket>
#include <QUrl>

#include <memory>
#include <vector>

namespace vz {

/// Lends each request a connection whose age is known, and keeps the cookies that all of them share. A post is never
/// repeated, so it must not be put on a connection that the server or a router may have dropped meanwhile.
class ConnectionPool {
public:
    using Connection = std::unique_ptr<QSslSocket>;

    /// One to the same server that has answered a moment ago and is still open, or a new one that is not connected.
    Connection take(const QUrl& url);
    void giveBack(const QUrl& url, Connection connection);
    QNetworkCookieJar& cookies() { return m_cookies; }
    void clearCookies() { m_cookies.setAllCookies({}); }

private:
    struct CookieJar : QNetworkCookieJar {
        using QNetworkCookieJar::setAllCookies;
    };

    struct Idle {
        QUrl server; ///< Its scheme, host and port.
        Connection connection;
        QDateTime since; ///< By the calendar, because the uptime stands still while a device sleeps.
    };

    CookieJar m_cookies;
    std::vector<Idle> m_idle;
};

} // namespace vz
