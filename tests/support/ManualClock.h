#pragma once

#include "platform/device/Clock.h"

#include <map>

namespace vz::test {

/// A clock that moves only when told to. It starts on Monday, 16 March 2026 at 09:30 local time.
class ManualClock final : public Clock {
public:
    QDateTime now() const override { return m_start.addMSecs(m_uptime.count()); }
    std::chrono::milliseconds uptime() const override { return m_uptime; }
    void callAfter(std::chrono::milliseconds delay, Callback<> callback) override;

    /// Moves on, making each call that falls due at its own moment.
    void advance(std::chrono::milliseconds duration);
    /// Sets the date and time, as a user would; no call falls due.
    void setNow(const QDateTime& moment) { m_start = moment.addMSecs(-m_uptime.count()); }

private:
    QDateTime m_start{QDate(2026, 3, 16), QTime(9, 30)};
    std::chrono::milliseconds m_uptime{};
    std::multimap<std::chrono::milliseconds, Callback<>> m_pending;
};

} // namespace vz::test
