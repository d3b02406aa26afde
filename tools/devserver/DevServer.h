#pragma once

#include "devserver/Mishap.h"
#include "devserver/Request.h"
#include "devserver/Router.h"
#include "devserver/http/HttpServer.h"
#include "devserver/world/World.h"
#include "platform/Callback.h"

#include <QObject>
#include <QUrl>

#include <list>

namespace vz::dev {

class Exchange;

/// The stand-in for the server: a real HTTP and AMF peer on loopback that works on one World. It runs in the event
/// loop of the thread that made it, and takes the time from the current Clock.
class DevServer : public QObject {
    Q_OBJECT
public:
    explicit DevServer(World world);
    ~DevServer() override;

    /// Starts listening. Port 0 stands for the port used before, or for any free one the first time.
    [[nodiscard]] bool start(quint16 port = 0);
    /// Cuts every connection, forgets what was held or delayed, and refuses new ones. The world stays as it is.
    void stop();
    QString errorString() const { return m_http.errorString(); }

    QUrl url() const;
    QUrl pushUrl() const;

    World& world() { return m_world; }

    /// Makes something go wrong with the requests for an operation or a path; an empty name stands for all of them.
    /// Of several mishaps for one request, the one arranged first strikes.
    void arrange(const QString& name, Mishap mishap);
    /// Drops the mishaps that have not struck yet. What is held stays so.
    void clearMishaps() { m_mishaps.clear(); }
    int heldCount() const { return int(m_held.size()); }
    /// The requests that have arrived and not been answered yet: held, delayed or waiting for a notification.
    int unansweredCount() const { return m_http.unansweredCount(); }
    /// Lets held requests go on, the oldest first.
    void release(int count = Mishap::always);

    /// What has arrived for an operation or a path, whatever became of it; an empty name gives all.
    QList<Request> requests(const QString& name = {}) const;
    void forgetRequests() { m_requests.clear(); }

signals:
    /// Before the server acts on it.
    void received(const vz::dev::Request& request);
    /// For a request that no correct client sends.
    void rejected(const QString& reason);

private:
    void receive(const RawRequest& http, const HttpResponder& responder);
    void serve(const std::shared_ptr<Exchange>& exchange, const HttpResponder& responder);
    std::optional<Mishap> takeMishap(const QString& name);
    void strike(const Mishap& mishap, const Exchange& exchange, const HttpResponder& responder,
                std::function<void()> goOn);
    void perform(const Exchange& exchange, const Reply& reply);
    QString reject(const QString& name, const BadRequest& error);

    World m_world;
    Router m_router;
    HttpServer m_http;
    quint16 m_port = 0;
    std::list<std::pair<QString, Mishap>> m_mishaps;
    std::list<std::function<void()>> m_held;
    CallbackScope m_delayed;
    QList<Request> m_requests;
};

} // namespace vz::dev
