/*
 * Keeps waiting calls in a multimap sorted by due time and runs them inside advance, on the
 * caller's thread.
 */
#include "support/ManualClock.h"

#include <algorithm>

namespace vz::test {

void ManualClock::callAfter(std::chrono::milliseconds delay, Callback<> callback)
{
    m_pending.emplace(m_uptime + delay, std::move(callback));
}

void ManualClock::advance(std::chrono::milliseconds duration)
{
    const auto end = m_uptime + duration;
    while (!m_pending.empty() && m_pending.begin()->first <= end) {
        // Taken out before it runs, so the callback may add calls. On advancing by 100 ms, a call
        // due at 30 that asks for 50 more is also made, at 80.
        const auto due = m_pending.extract(m_pending.begin());
        m_uptime = std::max(m_uptime, due.key());
        due.mapped()();
    }
    m_uptime = std::max(m_uptime, end);
}

} // namespace vz::test
