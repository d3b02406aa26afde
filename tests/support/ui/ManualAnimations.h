#pragma once

#include <QAnimationDriver>

#include <chrono>

namespace vz::test {

/// Takes every animation off real time. It cannot drive a QML Timer or a lone PauseAnimation, so we use neither.
class ManualAnimations final : public QAnimationDriver {
public:
    ManualAnimations() { install(); }

    void step(std::chrono::milliseconds duration)
    {
        if (!isRunning())
            return;
        m_elapsed += duration.count();
        advance();
    }

    qint64 elapsed() const override { return m_elapsed; }

protected:
    void start() override
    {
        m_elapsed = 0;
        QAnimationDriver::start();
    }

private:
    qint64 m_elapsed = 0;
};

} // namespace vz::test
