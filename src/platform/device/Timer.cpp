/*
 * Hands delayed actions to the current Clock, bound to m_pending so that stop() can cancel them.
 */
#include "platform/device/Timer.h"

#include "platform/device/Clock.h"

namespace vz {

void Timer::start(std::chrono::milliseconds delay, std::function<void()> action)
{
    stop();
    m_isActive = true;
    Clock::current().callAfter(delay, m_pending.bind<>([this, action = std::move(action)] {
        m_isActive = false;
        action();
    }));
}

void Timer::startRepeating(std::chrono::milliseconds interval, std::function<void()> action)
{
    start(interval, [this, interval, action = std::move(action)] {
        // Rearms before the action runs, so that the action can end the repetition with stop().
        startRepeating(interval, action);
        action();
    });
}

void Timer::stop()
{
    m_pending.cancel();
    m_isActive = false;
}

} // namespace vz
