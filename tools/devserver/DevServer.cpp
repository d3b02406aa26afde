#include "devserver/DevServer.h"

#include "devserver/Exchange.h"
#include "devserver/Paths.h"
#include "devserver/services/Services.h"
#include "platform/device/Clock.h"

namespace vz::dev {

DevServer::DevServer(World world) : m_world(std::move(world)), m_http(std::bind_front(&DevServer::receive, this))
{
    for (const auto addService : allServices)
        addService(m_router, m_world);
}

DevServer::~DevServer() = default;

bool DevServer::start(quint16 port)
{
    if (!m_http.listen(port != 0 ? port : m_port))
        return false;
    m_port = m_http.port();
    return true;
}

void DevServer::stop()
{
    m_http.close();
    m_held.clear();
    m_delayed.cancel();
}

QUrl DevServer::url() const
{
    return QUrl(u"http://127.0.0.1:%1/"_s.arg(m_port));
}

QUrl DevServer::pushUrl() const
{
    return url().resolved(QUrl(paths::push));
}

void DevServer::arrange(const QString& name, Mishap mishap)
{
    m_mishaps.emplace_back(name, std::move(mishap));
}

void DevServer::release(int count)
{
    for (; count > 0 && !m_held.empty(); --count) {
        const auto goOn = std::move(m_held.front());
        m_held.pop_front();
        goOn();
    }
}

QList<Request> DevServer::requests(const QString& name) const
{
    QList<Request> requests = m_requests;
    requests.removeIf([&](const Request& request) { return !name.isEmpty() && request.name != name; });
    return requests;
}

void DevServer::receive(const RawRequest& http, const HttpResponder& responder)
{
    try {
        serve(Exchange::of(http), responder);
    } catch (const BadRequest& error) {
        responder.send(RawResponse::text(error.httpStatus, reject(http.path, error)));
    }
}

void DevServer::serve(const std::shared_ptr<Exchange>& exchange, const HttpResponder& responder)
{
    const Reply send = std::bind_front(&HttpResponder::send, responder);
    const Request& request = exchange->request();
    if (request.name.isEmpty())
        return perform(*exchange, send);

    m_requests.append(request);
    emit received(request);

    const std::optional<Mishap> mishap = takeMishap(request.name);
    if (!mishap) {
        perform(*exchange, send);
    } else if (mishap->afterActing) {
        perform(*exchange, [=, this](const RawResponse& response) {
            strike(*mishap, *exchange, responder, [=] { send(response); });
        });
    } else {
        strike(*mishap, *exchange, responder, [=, this] { perform(*exchange, send); });
    }
}

std::optional<Mishap> DevServer::takeMishap(const QString& name)
{
    for (auto& [target, mishap] : m_mishaps) {
        if (mishap.times == 0 || (!target.isEmpty() && target != name))
            continue;
        if (mishap.skip > 0) {
            --mishap.skip;
            continue;
        }
        --mishap.times;
        return mishap;
    }
    return {};
}

void DevServer::strike(const Mishap& mishap, const Exchange& exchange, const HttpResponder& responder,
                       std::function<void()> goOn)
{
    switch (mishap.kind) {
    case Mishap::Hold:
        return m_held.push_back(std::move(goOn));
    case Mishap::Delay:
        return Clock::current().callAfter(mishap.delay, m_delayed.bind<>(std::move(goOn)));
    case Mishap::Drop:
        return responder.hangUp();
    case Mishap::Fault:
        return responder.send(exchange.failure(mishap.faultText, 500));
    case Mishap::HttpError:
        return responder.send(RawResponse::text(500, mishap.faultText));
    case Mishap::Garble:
        return responder.send({200, "text/html", "<html><p>Welcome to the guest network\xff\xfe"});
    case Mishap::Substitute:
        return responder.send(exchange.success(mishap.result));
    case Mishap::Flood:
        return responder.flood(mishap.floodLength);
    }
}

void DevServer::perform(const Exchange& exchange, const Reply& reply)
{
    try {
        exchange.perform(m_router, reply);
    } catch (const Refusal& refusal) {
        reply(exchange.failure(refusal.text, refusal.httpStatus));
    } catch (const BadRequest& error) {
        reply(exchange.failure(reject(exchange.request().name, error), error.httpStatus));
    }
}

QString DevServer::reject(const QString& name, const BadRequest& error)
{
    const QString reason = u"%1: %2"_s.arg(name, error.text);
    emit rejected(reason);
    return reason;
}

} // namespace vz::dev
