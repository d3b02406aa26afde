#pragma once

#include "platform/Ambient.h"
#include "platform/Callback.h"
#include "platform/http/HttpClient.h"
#include "platform/records/AliasTable.h"
#include "platform/remoting/Messages.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <map>

namespace vz {

class RemoteObject;

/// Carries the calls of all RemoteObjects over the current HttpClient, each in a post of its own. Before the first
/// call, and again after a fault, it pings the server for the id under which that knows this client.
class RemotingChannel : public QObject, public Ambient<RemotingChannel> {
public:
    /// How long nothing may be sent or received. The ping needs no work of the server, so it gives up sooner.
    static constexpr std::chrono::seconds pingTimeout{20};
    static constexpr std::chrono::seconds callTimeout{180};

    /// `serverUrl` is the base URL, ending with "/".
    RemotingChannel(const QUrl& serverUrl, AliasTable aliases);
    ~RemotingChannel() override { endSession(); }

    /// Cancels every outstanding call and forgets the client's id.
    void endSession();

private:
    friend class RemoteObject;

    struct Call {
        const RemoteObject* caller;
        remoting::Request request;
        Callback<Value> onResult;
        Callback<Fault> onFault;
        bool isSent = false;
        HttpCall post;
    };

    using CallNumber = quint64;

    void start(Call call);
    void cancel(const std::function<bool(const Call&)>& matches);
    void ping();
    void takePingAnswer(const remoting::Answer& answer);
    void send(CallNumber number, Call& call);
    void finish(CallNumber number, const remoting::Answer& answer);
    HttpCall post(remoting::Request request, CallNumber number, std::function<void(const remoting::Answer&)> done);
    remoting::Answer answerIn(const HttpResponse& response) const;

    const QUrl m_endpoint;
    const AliasTable m_aliases;
    bool m_isConnected = false;
    QString m_dsId;
    HttpCall m_ping;
    CallNumber m_lastNumber = 0;
    std::map<CallNumber, Call> m_calls;
};

} // namespace vz
