#pragma once

#include "platform/Callback.h"
#include "platform/records/Value.h"

namespace vz::dev {

struct Notification {
    int number = 0; ///< Counts up for each device.
    Map<QString> parameters;
};

struct PushDevice {
    Map<int> tags;
    QList<Notification> pending; ///< Kept until the device says that it has them.
    int lastNumber = 0;
    Callback<> onNotified; ///< Set while a poll is waiting.
};

/// The devices that are registered for notifications.
struct PushHub {
    Map<PushDevice> devices; ///< By token.

    /// The tokens of the devices whose tag "personid" names this person.
    QStringList tokensOf(const QString& personID) const;

    /// Notifies each of the person's devices, and returns how many there are.
    int send(const QString& personID, const Map<QString>& parameters);
    /// The same with the parameters that offer a work order.
    int sendWorkOrder(const QString& personID, const QString& workOrderID, const QString& title);
};

} // namespace vz::dev
