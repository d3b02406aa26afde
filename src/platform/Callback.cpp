/*
 * Queues a callback on the application object; its receiver is checked when it runs.
 */
#include "platform/Callback.h"

#include <QCoreApplication>

namespace vz {

void callLater(Callback<> callback)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [callback = std::move(callback)] { callback(); }, Qt::QueuedConnection);
}

} // namespace vz
