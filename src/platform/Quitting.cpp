#include "platform/Quitting.h"

#include <atomic>
#include <ctime>

namespace vz {
namespace {

/// Nanoseconds on the monotonic clock; 0 until a quit is requested. Both the clock and a lock-free atomic may be used
/// in a signal handler.
std::atomic<long long> requestedAt{0};
static_assert(std::atomic<long long>::is_always_lock_free);

long long monotonicNow() noexcept
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

void noteQuitRequest() noexcept
{
    long long none = 0;
    requestedAt.compare_exchange_strong(none, monotonicNow());
}

bool isQuitRequestOlderThan(std::chrono::milliseconds grace) noexcept
{
    const long long at = requestedAt.load();
    return at != 0 && monotonicNow() - at > std::chrono::nanoseconds(grace).count();
}

} // namespace vz
