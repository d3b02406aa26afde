#pragma once

#include "platform/device/Timer.h"
#include "platform/http/AnswerReader.h"
#include "platform/http/ConnectionPool.h"
#include "platform/http/HttpClient.h"

#include <QObject>

#include <chrono>

namespace vz {

/// One request on its way, on a connection of its own that it reads on this thread: when it ends, nothing more of its
/// answer is read, and a connection that could still carry some of it is closed at once. It deletes itself then.
class HttpExchange final : public QObject {
public:
    enum class Method { Get, Post };

    HttpExchange(Method method, const HttpRequest& request, Callback<const HttpResponse&> done, ConnectionPool& pool,
                 qint64 largestAnswer, QObject* parent);
    ~HttpExchange() override;

    void abort();
    bool isRunning() const { return m_connection != nullptr; }

private:
    void connectToServer();
    void send();
    void noteActivity();
    void read();
    void takeEnd();
    void takeError(QAbstractSocket::SocketError error);
    void checkIdleTime();
    void fail(const HttpResponse& response);
    void finish();
    void close();

    ConnectionPool& m_pool;
    const Method m_method;
    const HttpRequest m_request;
    ConnectionPool::Connection m_connection;
    Callback<const HttpResponse&> m_done;
    AnswerReader m_answer;
    std::chrono::milliseconds m_lastActivity{};
    Timer m_idleTimer;
    Timer m_answerDeadline;
    bool m_isCertificateRefused = false;
};

} // namespace vz
