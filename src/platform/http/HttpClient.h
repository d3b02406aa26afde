#pragma once

#include "platform/Ambient.h"
#include "platform/Callback.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>

namespace vz {

class ConnectionPool;
class HttpExchange;

struct HttpRequest {
    QUrl url;
    QByteArray contentType;
    /// Sent one after the other. The chunks are shared with the caller and never joined.
    QList<QByteArray> body;
    /// How long nothing may be sent or received. A large body takes as long as it needs while it keeps moving.
    std::chrono::milliseconds idleTimeout = std::chrono::seconds(60);
    bool usesCookies = true;
};

enum class HttpError {
    None,
    Transport,   ///< No complete answer. The server may still have acted on the request.
    Certificate, ///< The server's certificate could not be verified, so nothing was sent.
    TimedOut,
    Status,    ///< An answer other than 2xx; a redirect is one.
    Malformed, ///< The body is not what was asked for, or larger than any real answer.
};

struct HttpResponse {
    HttpError error = HttpError::None;
    QString errorText;
    int status = 0;
    QByteArray body;

    bool succeeded() const { return error == HttpError::None; }
};

/// Keeps a request running. Aborting, replacing or destroying it ends the request, whose callback is then never called.
/// All of that is safe from within the callback.
class [[nodiscard]] HttpCall {
public:
    HttpCall() = default;
    HttpCall(HttpCall&& other) noexcept;
    HttpCall& operator=(HttpCall&& other) noexcept;
    ~HttpCall();

    void abort();
    bool isRunning() const;

private:
    friend class HttpClient;
    explicit HttpCall(HttpExchange* exchange);

    QPointer<QObject> m_exchange;
};

/// Runs any number of requests at once. It verifies certificates and follows no redirect. Unless a request is aborted,
/// its callback is called exactly once, and never from within the call that starts it.
class HttpClient : public Ambient<HttpClient> {
public:
    /// Far above the largest real answer, a whole location download of some 3 MB, and still little enough to hold: a
    /// server or proxy that never stops sending ends its request once it has sent this much. Neither the answer nor
    /// anything on its way to it ever takes more memory than that and a few hundred kilobytes.
    static constexpr qint64 largestAnswer = 128 * 1024 * 1024;
    /// How long an answer may take from its first byte to its last. Each byte that trickles in holds off the idle
    /// time-out, but not this one; at this pace the largest real answer needs no more than 6 KB a second.
    static constexpr std::chrono::minutes longestAnswer{10};

    HttpClient();
    ~HttpClient();

    /// Reaches the server at most once, whatever happens to the connection.
    HttpCall post(const HttpRequest& request, Callback<const HttpResponse&> done);
    HttpCall get(const HttpRequest& request, Callback<const HttpResponse&> done);

    void clearCookies();
    /// The requests whose callback is still to come.
    int runningCount() const;

    /// For tests, which need not fill the memory to see that the bound holds.
    void holdAnswersTo(qint64 bytes) { m_largestAnswer = bytes; }

private:
    std::unique_ptr<ConnectionPool> m_connections;
    qint64 m_largestAnswer = largestAnswer;
    QObject m_exchanges; ///< Their parent. They end before the connections that they use.
};

} // namespace vz
