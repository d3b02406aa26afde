#include "platform/http/HttpExchange.h"

#include "platform/Literals.h"
#include "platform/device/Clock.h"
#include "platform/http/OneShotBody.h"

#include <QNetworkReply>
#include <QNetworkRequest>

namespace vz {

namespace {

QNetworkRequest networkRequestOf(const HttpRequest& request)
{
    QNetworkRequest result(request.url);
    result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    result.setAttribute(QNetworkRequest::Http2AllowedAttribute, false); // A connection carries one request at a time.
    if (!request.usesCookies) {
        result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    }
    return result;
}

QNetworkReply* postOnce(QNetworkAccessManager& connection, const HttpRequest& request)
{
    auto* body = new OneShotBody(request.body);
    QNetworkRequest post = networkRequestOf(request);
    post.setHeader(QNetworkRequest::ContentTypeHeader, request.contentType);
    post.setHeader(QNetworkRequest::ContentLengthHeader, body->bytesAvailable());
    post.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    QNetworkReply* reply = connection.post(post, body);
    body->setParent(reply);
    return reply;
}

HttpResponse responseOf(QNetworkReply& reply, bool isCertificateRefused)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300)
        return {HttpError::Status, u"HTTP status %1"_s.arg(status), status, reply.readAll()};
    if (reply.error() != QNetworkReply::NoError || status < 200)
        return {isCertificateRefused ? HttpError::Certificate : HttpError::Transport, reply.errorString(), status};
    return {.status = status, .body = reply.readAll()};
}

bool exceedsLargestAnswer(const QNetworkReply& reply)
{
    return reply.header(QNetworkRequest::ContentLengthHeader).toLongLong() > HttpClient::largestAnswer
           || reply.bytesAvailable() > HttpClient::largestAnswer;
}

} // namespace

HttpExchange::HttpExchange(Method method, const HttpRequest& request, Callback<const HttpResponse&> done,
                           ConnectionPool& pool, QObject* parent)
    : QObject(parent), m_pool(pool), m_connection(pool.take()),
      m_reply(method == Method::Post ? postOnce(*m_connection, request) : m_connection->get(networkRequestOf(request))),
      m_done(std::move(done)), m_idleTimeout(request.idleTimeout)
{
    // Asks the network thread not to read far past the largest answer while the UI thread is too busy to check it.
    m_reply->setReadBufferSize(HttpClient::largestAnswer + 1);
    connect(m_reply, &QNetworkReply::uploadProgress, this, &HttpExchange::noteActivity);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &HttpExchange::takeAnswer);
    connect(m_reply, &QNetworkReply::readyRead, this, &HttpExchange::takeAnswer);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this] { m_isCertificateRefused = true; });
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchange::finish);
    noteActivity();
    m_idleTimer.start(m_idleTimeout, [this] { checkIdleTime(); });
}

HttpExchange::~HttpExchange()
{
    if (m_reply)
        m_reply->disconnect(this);
}

void HttpExchange::abort()
{
    letGoOfReply()->abort();
}

void HttpExchange::noteActivity()
{
    m_lastActivity = Clock::current().uptime();
}

void HttpExchange::takeAnswer()
{
    noteActivity();
    if (exceedsLargestAnswer(*m_reply))
        return fail({HttpError::Malformed, u"The answer exceeds %1 bytes"_s.arg(HttpClient::largestAnswer)});
    if (!m_answerDeadline.isActive())
        m_answerDeadline.start(HttpClient::longestAnswer, [this] {
            fail({HttpError::TimedOut, u"The answer did not arrive whole in time"_s});
        });
}

void HttpExchange::checkIdleTime()
{
    const auto remaining = m_lastActivity + m_idleTimeout - Clock::current().uptime();
    if (remaining > 0ms) {
        m_idleTimer.start(remaining, [this] { checkIdleTime(); });
        return;
    }
    fail({HttpError::TimedOut, u"The server did not answer in time"_s});
}

void HttpExchange::fail(const HttpResponse& response)
{
    abort();
    m_done(response);
}

void HttpExchange::finish()
{
    const HttpResponse response = responseOf(*letGoOfReply(), m_isCertificateRefused);
    if (response.succeeded())
        m_pool.giveBack(std::move(m_connection));
    m_done(response);
}

QNetworkReply* HttpExchange::letGoOfReply()
{
    m_idleTimer.stop();
    m_answerDeadline.stop();
    m_reply->disconnect(this);
    m_reply->deleteLater();
    deleteLater();
    return std::exchange(m_reply, nullptr);
}

} // namespace vz
