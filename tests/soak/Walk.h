#pragma once

#include "support/ui/TestWindow.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <random>

namespace vz::test {

/// How long and where a walk goes. Read from SOAK_SEED, SOAK_STEPS, SOAK_MINUTES, SOAK_DEVICE and SOAK_TRACE, so that
/// `scripts/soak` can pass them through the test runner.
struct WalkPlan {
    std::uint64_t seed = 1;
    int steps = 150;                 ///< The walk ends after so many steps...
    std::chrono::seconds duration{}; ///< ...or, when this is set, after so much real time.
    FormFactor formFactor = FormFactor::Phone;
    QString deviceName = QStringLiteral("phone");
    bool traces = false; ///< Whether every step is printed as it is taken, not only the last ones of a failure.

    static WalkPlan fromEnvironment();
    /// The command that walks the same way again, to the step that failed.
    QString replayCommand(int lastStep) const;
};

/// The walk's dice. The same seed throws the same numbers.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_engine(seed) {}

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_engine); }
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_engine); }
    bool chance(double probability) { return std::bernoulli_distribution(probability)(m_engine); }
    template <typename List>
    const auto& pick(const List& list)
    {
        return list[below(int(list.size()))];
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace vz::test
