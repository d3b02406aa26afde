#include "platform/http/HttpExchange.h"

#include "platform/Literals.h"
#include "platform/device/Clock.h"

#include <QNetworkCookie>

namespace vz {

namespace {

bool isEncrypted(const QUrl& url)
{
    return url.scheme() == "https"_L1;
}

quint16 portOf(const QUrl& url)
{
    return quint16(url.port(isEncrypted(url) ? 443 : 80));
}

QByteArray hostHeaderOf(const QUrl& url)
{
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    return host;
}

QByteArray targetOf(const QUrl& url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (!target.startsWith('/'))
        target.prepend('/');
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    return target;
}

QByteArray cookieHeaderOf(QNetworkCookieJar& cookies, const QUrl& url)
{
    QByteArrayList pairs;
    for (const QNetworkCookie& cookie : cookies.cookiesForUrl(url))
        pairs.append(cookie.toRawForm(QNetworkCookie::NameAndValueOnly));
    return pairs.join("; ");
}

QByteArray headOf(HttpExchange::Method method, const HttpRequest& request, QNetworkCookieJar& cookies)
{
    const bool isPost = method == HttpExchange::Method::Post;
    QByteArray head = (isPost ? "POST " : "GET ") + targetOf(request.url)
                      + " HTTP/1.1\r\nHost: " + hostHeaderOf(request.url) + "\r\n";
    if (isPost) {
        qint64 length = 0;
        for (const QByteArray& chunk : request.body)
            length += chunk.size();
        head += "Content-Type: " + request.contentType + "\r\nContent-Length: " + QByteArray::number(length) + "\r\n";
    }
    if (const QByteArray cookie = request.usesCookies ? cookieHeaderOf(cookies, request.url) : QByteArray();
        !cookie.isEmpty())
        head += "Cookie: " + cookie + "\r\n";
    return head + "Connection: keep-alive\r\nUser-Agent: Mozilla/5.0\r\n\r\n";
}

void keepCookies(const AnswerReader& answer, QNetworkCookieJar& cookies, const QUrl& url)
{
    for (const QByteArray& header : answer.headers("set-cookie"))
        cookies.setCookiesFromUrl(QNetworkCookie::parseCookies(header), url);
}

} // namespace

HttpExchange::HttpExchange(Method method, const HttpRequest& request, Callback<const HttpResponse&> done,
                           ConnectionPool& pool, qint64 largestAnswer, QObject* parent)
    : QObject(parent), m_pool(pool), m_method(method), m_request(request), m_connection(pool.take(request.url)),
      m_done(std::move(done)), m_answer(largestAnswer)
{
    noteActivity();
    m_idleTimer.start(m_request.idleTimeout, [this] { checkIdleTime(); });
    callLater({this, [this] { connectToServer(); }}); // A failure at once is still heard later.
}

HttpExchange::~HttpExchange()
{
    if (m_connection) {
        m_connection->disconnect(this);
        m_connection->abort();
    }
}

void HttpExchange::abort()
{
    if (isRunning())
        close();
}

void HttpExchange::connectToServer()
{
    if (!isRunning())
        return;
    QSslSocket& connection = *m_connection;
    connect(&connection, &QIODevice::bytesWritten, this, &HttpExchange::noteActivity);
    connect(&connection, &QIODevice::readyRead, this, &HttpExchange::read);
    connect(&connection, &QAbstractSocket::disconnected, this, &HttpExchange::takeEnd);
    connect(&connection, &QAbstractSocket::errorOccurred, this, &HttpExchange::takeError);
    connect(&connection, &QSslSocket::sslErrors, this, [this] { m_isCertificateRefused = true; });

    const QUrl& url = m_request.url;
    if (connection.state() == QAbstractSocket::ConnectedState)
        return send();
    if (url.host().isEmpty() || (url.scheme() != "http"_L1 && !isEncrypted(url)))
        return fail({HttpError::Transport, u"There is no server to send to at \"%1\""_s.arg(url.toDisplayString())});
    if (isEncrypted(url)) {
        connect(&connection, &QSslSocket::encrypted, this, &HttpExchange::send);
        connection.connectToHostEncrypted(url.host(), portOf(url));
    } else {
        connect(&connection, &QAbstractSocket::connected, this, &HttpExchange::send);
        connection.connectToHost(url.host(), portOf(url));
    }
}

void HttpExchange::send()
{
    noteActivity();
    m_connection->write(headOf(m_method, m_request, m_pool.cookies()));
    for (const QByteArray& chunk : m_request.body) {
        if (!chunk.isEmpty())
            m_connection->write(chunk);
    }
}

void HttpExchange::noteActivity()
{
    m_lastActivity = Clock::current().uptime();
}

void HttpExchange::read()
{
    noteActivity();
    // The socket holds little, so this is all that has arrived in one go.
    switch (m_answer.take(m_connection->readAll())) {
    case AnswerReader::State::Reading:
        if (!m_answerDeadline.isActive())
            m_answerDeadline.start(HttpClient::longestAnswer, [this] {
                fail({HttpError::TimedOut, u"The answer did not arrive whole in time"_s});
            });
        return;
    case AnswerReader::State::Whole:
        return finish();
    // Neither has a status, as no answer of the server's can be read.
    case AnswerReader::State::Malformed:
        return fail({HttpError::Malformed, u"The answer is not HTTP"_s});
    case AnswerReader::State::TooLarge:
        return fail({HttpError::Malformed, u"The answer exceeds its bound"_s});
    }
}

/// The server has closed the connection: that ends an answer without a length, and cuts any other.
void HttpExchange::takeEnd()
{
    if (m_connection->bytesAvailable() > 0)
        read();
    if (!isRunning())
        return;
    if (m_answer.takeEnd() == AnswerReader::State::Whole)
        return finish();
    fail({HttpError::Transport, u"The connection closed before the answer was whole"_s, m_answer.status()});
}

void HttpExchange::takeError(QAbstractSocket::SocketError error)
{
    if (error == QAbstractSocket::RemoteHostClosedError)
        return takeEnd();
    fail({m_isCertificateRefused ? HttpError::Certificate : HttpError::Transport, m_connection->errorString()});
}

void HttpExchange::checkIdleTime()
{
    const auto remaining = m_lastActivity + m_request.idleTimeout - Clock::current().uptime();
    if (remaining > 0ms) {
        m_idleTimer.start(remaining, [this] { checkIdleTime(); });
        return;
    }
    fail({HttpError::TimedOut, u"The server did not answer in time"_s});
}

void HttpExchange::fail(const HttpResponse& response)
{
    close();
    m_done(response);
}

void HttpExchange::finish()
{
    if (m_request.usesCookies)
        keepCookies(m_answer, m_pool.cookies(), m_request.url);
    const int status = m_answer.status();
    const HttpResponse response =
        status >= 300 ? HttpResponse{HttpError::Status, u"HTTP status %1"_s.arg(status), status, m_answer.takeBody()}
                      : HttpResponse{.status = status, .body = m_answer.takeBody()};
    if (response.succeeded() && m_answer.keepsConnection()) {
        m_idleTimer.stop();
        m_answerDeadline.stop();
        m_connection->disconnect(this);
        m_pool.giveBack(m_request.url, std::move(m_connection));
        deleteLater();
    } else {
        close();
    }
    m_done(response);
}

/// Nothing more is read or sent: the connection is closed now, not when the event loop gets to it.
void HttpExchange::close()
{
    m_idleTimer.stop();
    m_answerDeadline.stop();
    m_connection->disconnect(this);
    m_connection->abort();
    m_connection.release()->deleteLater(); // This may be within one of its signals.
    deleteLater();
}

} // namespace vz
