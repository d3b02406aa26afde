/*
 * Finds a person's devices by their tag and queues a numbered notification on each, then wakes a
 * poll that may be waiting.
 */
#include "devserver/world/PushHub.h"

#include "platform/Literals.h"
#include "platform/records/Conversions.h"

namespace vz::dev {

QStringList PushHub::tokensOf(const QString& personID) const
{
    QStringList tokens;
    for (const auto& [token, device] : devices.asKeyValueRange()) {
        if (idText(device.tags.value(u"personid"_s, -1)) == personID)
            tokens.append(token);
    }
    return tokens;
}

int PushHub::send(const QString& personID, const Map<QString>& parameters)
{
    const QStringList tokens = tokensOf(personID);
    for (const QString& token : tokens) {
        PushDevice& device = devices[token];
        // The number is raised first, so a device's first notification is 1. It is queued before
        // the callback runs, so that the poll finds it.
        device.pending.append({++device.lastNumber, parameters});
        device.onNotified();
    }
    return int(tokens.size());
}

int PushHub::sendWorkOrder(const QString& personID, const QString& workOrderID, const QString& title)
{
    return send(personID, {{u"l"_s, "derurederar://"_L1 + workOrderID}, {u"title"_s, title}});
}

} // namespace vz::dev
