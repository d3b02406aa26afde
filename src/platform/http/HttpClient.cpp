#include "platform/http/HttpClient.h"

#include "platform/http/ConnectionPool.h"
#include "platform/http/HttpExchange.h"

namespace vz {

HttpCall::HttpCall(HttpExchange* exchange) : m_exchange(exchange) {}

HttpCall::HttpCall(HttpCall&& other) noexcept : m_exchange(std::exchange(other.m_exchange, nullptr)) {}

HttpCall& HttpCall::operator=(HttpCall&& other) noexcept
{
    const HttpCall replaced(std::move(*this));
    m_exchange = std::exchange(other.m_exchange, nullptr);
    return *this;
}

HttpCall::~HttpCall()
{
    abort();
}

void HttpCall::abort()
{
    if (isRunning())
        static_cast<HttpExchange*>(m_exchange.data())->abort();
}

bool HttpCall::isRunning() const
{
    return m_exchange && static_cast<const HttpExchange*>(m_exchange.data())->isRunning();
}

HttpClient::HttpClient() : m_connections(std::make_unique<ConnectionPool>()) {}

HttpClient::~HttpClient() = default;

HttpCall HttpClient::post(const HttpRequest& request, Callback<const HttpResponse&> done)
{
    return HttpCall(new HttpExchange(HttpExchange::Method::Post, request, std::move(done), *m_connections,
                                     m_largestAnswer, &m_exchanges));
}

HttpCall HttpClient::get(const HttpRequest& request, Callback<const HttpResponse&> done)
{
    return HttpCall(new HttpExchange(HttpExchange::Method::Get, request, std::move(done), *m_connections,
                                     m_largestAnswer, &m_exchanges));
}

void HttpClient::clearCookies()
{
    m_connections->clearCookies();
}

int HttpClient::runningCount() const
{
    const auto exchanges = m_exchanges.children();
    return int(std::ranges::count_if(
        exchanges, [](const QObject* exchange) { return static_cast<const HttpExchange*>(exchange)->isRunning(); }));
}

} // namespace vz
