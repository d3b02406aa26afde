#pragma once

#include "platform/Callback.h"

#include <chrono>
#include <functional>

namespace vz {

/// A timer on the current Clock. It stops when destroyed, so its action may refer to the object that owns it.
/// Starting it again replaces what was pending.
class Timer {
public:
    void start(std::chrono::milliseconds delay, std::function<void()> action);
    void startRepeating(std::chrono::milliseconds interval, std::function<void()> action);
    void stop();
    bool isActive() const { return m_isActive; }

private:
    CallbackScope m_pending;
    bool m_isActive = false;
};

} // namespace vz
