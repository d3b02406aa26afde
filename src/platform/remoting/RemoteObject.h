#pragma once

#include "platform/Callback.h"
#include "platform/records/Value.h"
#include "platform/remoting/Fault.h"

#include <QPointer>
#include <QString>

#include <vector>

namespace vz {

class RemotingChannel;

/// The operations of one destination on the server, called through the current RemotingChannel. Destroying it cancels
/// its calls.
///
///     m_service.call(u"forgotPassword"_s, {userName}, {this, &View::showResult}, {this, &View::showFault});
class RemoteObject {
public:
    explicit RemoteObject(QString destination);
    ~RemoteObject();

    /// Sends the arguments as they are now, at most once. Unless the call is cancelled, exactly one of the callbacks
    /// is called, and never before this returns.
    void call(const QString& operation, std::vector<Value> arguments, Callback<Value> onResult = {},
              Callback<Fault> onFault = {});

    /// Abandons this object's outstanding calls of `operation`. The server may have acted on them already.
    void cancel(QStringView operation);
    void cancelAll();

private:
    Q_DISABLE_COPY_MOVE(RemoteObject)

    QString m_destination;
    QPointer<RemotingChannel> m_channel;
};

} // namespace vz
