#pragma once

#include "platform/Ambient.h"
#include "platform/Callback.h"

#include <QDateTime>

#include <chrono>

namespace vz {

/// The one source of time and delays, so that tests can drive both.
class Clock : public Ambient<Clock> {
public:
    virtual ~Clock() = default;

    /// The current moment, in local time.
    virtual QDateTime now() const = 0;
    /// Time since some fixed moment; unlike now() it never jumps.
    virtual std::chrono::milliseconds uptime() const = 0;
    virtual void callAfter(std::chrono::milliseconds delay, Callback<> callback) = 0;
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override;
    std::chrono::milliseconds uptime() const override;
    void callAfter(std::chrono::milliseconds delay, Callback<> callback) override;
};

} // namespace vz
