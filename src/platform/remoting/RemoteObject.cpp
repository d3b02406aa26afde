/*
 * Gives the operations of one destination a calling interface over the shared channel. Calls are
 * tagged with this object's address, by which cancelling, and so the destructor, finds them again.
 */
#include "platform/remoting/RemoteObject.h"

#include "platform/remoting/RemotingChannel.h"

namespace vz {

RemoteObject::RemoteObject(QString destination) : m_destination(std::move(destination)) {}

RemoteObject::~RemoteObject()
{
    cancelAll();
}

void RemoteObject::call(const QString& operation, std::vector<Value> arguments, Callback<Value> onResult,
                        Callback<Fault> onFault)
{
    // Remembered so that cancelling reaches the channel that took the call, even if another is
    // current by then. The QPointer becomes null when the channel is destroyed.
    m_channel = &RemotingChannel::current();
    m_channel->start({
        .caller = this,
        .request = {.destination = m_destination, .operation = operation, .arguments = std::move(arguments)},
        .onResult = std::move(onResult),
        .onFault = std::move(onFault),
    });
}

void RemoteObject::cancel(QStringView operation)
{
    if (m_channel)
        m_channel->cancel([&](const auto& call) { return call.caller == this && call.request.operation == operation; });
}

void RemoteObject::cancelAll()
{
    if (m_channel)
        m_channel->cancel([this](const auto& call) { return call.caller == this; });
}

} // namespace vz
