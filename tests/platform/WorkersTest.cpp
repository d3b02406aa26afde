/*
 * Checks that work finds the pool on the stack without being handed it, that a lane keeps its own
 * jobs in sequence, and that a pool works off its queue before it is gone. The jobs note what they
 * saw in shared locals, which are read once the lane, the group or the pool has finished.
 */
#include "platform/Workers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace vz {
namespace {

using namespace std::chrono_literals;

TEST(WorkersTest, ALaneRunsItsWorkInTurnAndInOrderBesideOtherWork)
{
    const WorkerPool pool(3);
    std::vector<int> order;
    std::atomic<int> running = 0;
    std::atomic<bool> overlapped = false;
    std::atomic<bool> isOtherDone = false;
    WorkGroup other;
    other.start([&] {
        std::this_thread::sleep_for(20ms);
        isOtherDone = true;
    });
    WorkLane lane;
    for (int number = 0; number < 20; ++number) {
        lane.start([&, number] {
            // The post-increment yields the count before this job, so 0 means that no other job of
            // the lane is under way. Once set, the flag stays set.
            overlapped = overlapped || running++ > 0;
            std::this_thread::sleep_for(1ms);
            order.push_back(number);
            --running;
        });
    }
    lane.waitForDone();
    EXPECT_FALSE(overlapped);
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19));
    other.waitForDone();
    EXPECT_TRUE(isOtherDone);
}

TEST(WorkersTest, APoolOnTheStackTakesTheWorkAndRunsAllThatWasQueuedBeforeItEnds)
{
    std::atomic<int> done = 0;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    {
        // The pool's destructor has to finish the ten jobs, so the results are read after this
        // block.
        WorkerPool pool(1);
        std::ignore = onWorker([&] {
            const std::scoped_lock lock(mutex);
            threads.insert(std::this_thread::get_id());
        });
        for (int number = 0; number < 10; ++number) {
            ASSERT_TRUE(pool.start([&] {
                std::this_thread::sleep_for(1ms);
                const std::scoped_lock lock(mutex);
                threads.insert(std::this_thread::get_id());
                ++done;
            }));
        }
    }
    EXPECT_EQ(done, 10);
    EXPECT_EQ(threads.size(), 1);
    EXPECT_FALSE(threads.contains(std::this_thread::get_id()));
}

} // namespace
} // namespace vz
