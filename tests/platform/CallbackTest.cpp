/*
 * Checks that a callback no longer runs once the thing it is bound to is gone, be it a QObject, a
 * shared pointer, a cancelled scope or a timer.
 */
#include "platform/Callback.h"
#include "platform/device/Timer.h"
#include "support/Fixture.h"

namespace vz::test {
namespace {

using CallbackTest = Fixture;

struct Counter : QObject {
    void add(int amount) { total += amount; }
    int total = 0;
};

TEST_F(CallbackTest, IsDroppedWhenItsReceiverDies)
{
    int calls = 0;
    auto object = std::make_unique<Counter>();
    auto shared = std::make_shared<int>();
    const Callback<int> toMethod{object.get(), &Counter::add};
    const Callback<int> toShared{shared, [&](int) { ++calls; }};

    toMethod(2);
    toShared(2);
    EXPECT_EQ(object->total, 2);

    object.reset();
    // This is the last owner of the int, so the callback must not keep it alive itself.
    shared.reset();
    toMethod(2);
    toShared(2);
    EXPECT_FALSE(toMethod);
    EXPECT_EQ(calls, 1);
}

TEST_F(CallbackTest, ACancelledScopeDropsOnlyWhatWasBoundBefore)
{
    QList<int> calls;
    CallbackScope scope;
    const auto second = scope.bind<>([&] { calls << 2; });
    // The action cancels its own scope while it runs. It must still finish, but second, bound
    // before the cancel, no longer does anything, and neither does a later call of first.
    const auto first = scope.bind<>([&] {
        calls << 1;
        scope.cancel();
        second();
    });

    first();
    first();
    // The scope stays usable, as what is bound after the cancel runs.
    scope.bind<int>([&](int number) { calls << number; })(3);
    EXPECT_THAT(calls, testing::ElementsAre(1, 3));
}

TEST_F(CallbackTest, ATimerRepeatsUntilItsOwnActionDestroysIt)
{
    int ticks = 0;
    auto timer = std::make_unique<Timer>();
    timer->start(10s, [&] { ticks = 100; });
    // Starting again replaces the first action, which would otherwise set ticks to 100 after 10
    // seconds.
    timer->startRepeating(60s, [&] {
        if (++ticks == 3)
            timer.reset();
    });

    clock.advance(119s);
    EXPECT_EQ(ticks, 1);
    // Ten more minutes hold many further ticks, but the third destroys the timer from within its
    // own action.
    clock.advance(10min);
    EXPECT_EQ(ticks, 3);
}

} // namespace
} // namespace vz::test
