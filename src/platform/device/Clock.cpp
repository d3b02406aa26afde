/*
 * Backs Clock with the system's wall clock, its steady clock and Qt's timers.
 */
#include "platform/device/Clock.h"

#include <QTimer>

namespace vz {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

std::chrono::milliseconds SystemClock::uptime() const
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::callAfter(std::chrono::milliseconds delay, Callback<> callback)
{
    // The callback comes from the calling thread's event loop, so not while that is blocked.
    QTimer::singleShot(delay, Qt::PreciseTimer, [callback = std::move(callback)] { callback(); });
}

} // namespace vz
