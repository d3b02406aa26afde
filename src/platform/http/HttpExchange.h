#pragma once

#include "platform/device/Timer.h"
#include "platform/http/ConnectionPool.h"
#include "platform/http/HttpClient.h"

#include <QObject>

#include <chrono>

class QNetworkReply;

namespace vz {

/// One request on its way. It deletes itself when it has ended.
class HttpExchange final : public QObject {
public:
    enum class Method { Get, Post };

    HttpExchange(Method method, const HttpRequest& request, Callback<const HttpResponse&> done, ConnectionPool& pool,
                 QObject* parent);
    ~HttpExchange() override;

    void abort();
    bool isRunning() const { return m_reply != nullptr; }

private:
    void noteActivity();
    /// Something of the answer has arrived.
    void takeAnswer();
    void checkIdleTime();
    void fail(const HttpResponse& response);
    void finish();
    QNetworkReply* letGoOfReply();

    ConnectionPool& m_pool;
    ConnectionPool::Connection m_connection;
    QNetworkReply* m_reply;
    Callback<const HttpResponse&> m_done;
    std::chrono::milliseconds m_idleTimeout;
    std::chrono::milliseconds m_lastActivity{};
    Timer m_idleTimer;
    Timer m_answerDeadline;
    bool m_isCertificateRefused = false;
};

} // namespace vz
