#pragma once

#include <QRandomGenerator>

namespace vz::dev {

/// Chance that comes out the same for the same two numbers.
class Dice {
public:
    Dice(qint64 first, qint64 second)
    {
        std::seed_seq seed{first, second};
        m_generator.seed(seed);
    }

    /// Both bounds can come up.
    int between(int lowest, int highest) { return m_generator.bounded(lowest, highest + 1); }
    bool chance(int percent) { return between(1, 100) <= percent; }

    template <typename Items>
    auto pick(const Items& items)
    {
        return items.at(between(0, int(items.size()) - 1));
    }

private:
    QRandomGenerator m_generator;
};

} // namespace vz::dev
