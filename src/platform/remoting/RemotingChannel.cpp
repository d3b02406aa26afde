/*
 * Sends remote calls over HTTP and brings their answers to the callbacks. A call enters m_calls
 * under a fresh number; while the channel is not connected it waits there for the answer to a
 * ping, which supplies the DSId that calls carry. Once sent, its answer leads to finish, which
 * takes it out of the table and runs one callback. A fault ends the connected state, so the next
 * start pings again.
 */
#include "platform/remoting/RemotingChannel.h"

#include "platform/records/DeepCopy.h"

#include <utility>
#include <vector>

namespace vz {

using remoting::Answer;
using remoting::Request;

namespace {

Answer failure(const QString& text, const QString& detail)
{
    // The DSId stays empty, so a ping that fails this way also clears the channel's id.
    return {.fault = Fault{.text = text, .detail = detail}};
}

QString faultTextOf(HttpError error)
{
    switch (error) {
    case HttpError::Transport:
        return Fault::sendFailed;
    case HttpError::Certificate:
        return Fault::certificateRefused;
    case HttpError::TimedOut:
        return Fault::timedOut;
    default:
        return Fault::badAnswer;
    }
}

} // namespace

// The endpoint resolves as a relative reference: a server path of /app/ gives
// /app/messagebroker/amf, but /app without the final slash would lose that segment.
RemotingChannel::RemotingChannel(const QUrl& serverUrl, AliasTable aliases)
    : m_endpoint(serverUrl.resolved(QUrl(remoting::endpointPath))), m_aliases(std::move(aliases))
{}

void RemotingChannel::endSession()
{
    cancel([](const Call&) { return true; });
    m_ping.abort();
    m_isConnected = false;
    m_dsId.clear();
}

void RemotingChannel::start(Call call)
{
    if (!m_isConnected) {
        ping();
        // The call waits for the ping while its values are shared with the caller, who may change
        // them meanwhile. When connected, send encodes them at once and needs no copy.
        for (Value& argument : call.request.arguments)
            argument = deepCopy(argument);
    }
    const CallNumber number = ++m_lastNumber;
    Call& started = m_calls.emplace(number, std::move(call)).first->second;
    if (m_isConnected)
        send(number, started);
}

void RemotingChannel::cancel(const std::function<bool(const Call&)>& matches)
{
    // They end outside the table: a callback may own another RemoteObject, which cancels in its turn.
    std::vector<decltype(m_calls)::node_type> cancelled;
    for (auto call = m_calls.begin(); call != m_calls.end();) {
        // Steps on before the extraction, which would leave an iterator to the extracted call
        // unusable for the loop.
        if (const auto current = call++; matches(current->second))
            cancelled.push_back(m_calls.extract(current));
    }
}

void RemotingChannel::ping()
{
    // Calls started while a ping is under way share it.
    if (!m_ping.isRunning())
        m_ping = post({.kind = Request::Ping}, ++m_lastNumber, std::bind_front(&RemotingChannel::takePingAnswer, this));
}

void RemotingChannel::takePingAnswer(const Answer& answer)
{
    m_ping = {};
    m_isConnected = !answer.fault;
    m_dsId = answer.dsId;

    std::vector<CallNumber> failed;
    for (auto& [number, call] : m_calls) {
        // Calls sent before the connection was lost still await their own answers and must not go
        // out twice.
        if (call.isSent)
            continue;
        if (m_isConnected)
            send(number, call);
        else
            failed.push_back(number);
    }
    // Finished after the loop because callbacks may start or cancel calls, which changes m_calls.
    // A number cancelled meanwhile is simply not found.
    for (const CallNumber number : failed)
        finish(number, answer);
}

void RemotingChannel::send(CallNumber number, Call& call)
{
    call.isSent = true;
    call.request.dsId = m_dsId;
    call.post = post(call.request, number, std::bind_front(&RemotingChannel::finish, this, number));
    // The post holds the encoded body, so the arguments can go; the operation stays, as
    // RemoteObject::cancel matches on it.
    call.request.arguments.clear();
}

void RemotingChannel::finish(CallNumber number, const Answer& answer)
{
    // Taken out before the callback runs, so that the callback can start or cancel calls, and even
    // destroy the caller, without touching this one.
    const auto call = m_calls.extract(number);
    if (!call)
        return;

    if (answer.fault) {
        m_isConnected = false; // The server may have restarted and forgotten the id.
        call.mapped().onFault(*answer.fault);
    } else {
        call.mapped().onResult(answer.result);
    }
}

HttpCall RemotingChannel::post(Request request, CallNumber number, std::function<void(const Answer&)> done)
{
    request.responseUri = u"/%1"_s.arg(number);
    request.messageId = remoting::newMessageId();
    const auto body = remoting::encodeRequest(request, m_aliases);
    if (!body) {
        // Reported later, since callbacks must not run before RemoteObject::call returns.
        callLater({this, [done] { done(failure(Fault::sendFailed, u"the arguments exceed the limits of AMF"_s)); }});
        return {};
    }

    const auto timeout = request.kind == Request::Ping ? pingTimeout : callTimeout;
    return HttpClient::current().post({m_endpoint, remoting::contentType, *body, timeout},
                                      {this, [this, done](const HttpResponse& response) { done(answerIn(response)); }});
}

// A failed HTTP exchange and an undecodable body both become faults here, so finish handles them
// like a fault sent by the server.
Answer RemotingChannel::answerIn(const HttpResponse& response) const
{
    if (!response.succeeded())
        return failure(faultTextOf(response.error), response.errorText);

    QString error;
    const auto answer = remoting::decodeAnswer(response.body, m_aliases, &error);
    return answer ? *answer : failure(Fault::badAnswer, error);
}

} // namespace vz
