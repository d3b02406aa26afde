#pragma once

#include "platform/Ambient.h"
#include "platform/records/Value.h"

#include <QObject>

namespace vz {

/// The device's side of a push service. A request is remembered until the service has got it.
class PushClient : public QObject, public Ambient<PushClient> {
    Q_OBJECT

public:
    virtual bool isSupported() const = 0;
    /// Nothing is delivered before this call.
    virtual void applicationReady() = 0;

    virtual void registerDevice() = 0;
    virtual void unregisterDevice() = 0;
    /// The service chooses the devices for a notification by their tags.
    virtual void setTag(const QString& name, int value) = 0;

signals:
    /// The device is registered anew, and the service knows none of its tags.
    void tokenReceived();
    void notificationReceived(const vz::Map<QString>& parameters);
};

} // namespace vz
