#pragma once

#include <atomic>
#include <cstdint>

namespace vz {

class Record;

/// Each record and list is stamped with the epoch of its last change: a field given a different value, an entry
/// inserted, replaced or removed, a list refilled or sorted. A filter is no part of the data and stamps nothing. To
/// tell later whether a graph has changed since a moment, one starts a new epoch then and looks for a later stamp.
class ChangeStamp {
public:
    static std::uint64_t epoch() { return s_epoch.load(std::memory_order_relaxed); }
    /// Ends the current epoch, which it returns: whatever changes from now on is stamped later.
    static std::uint64_t startEpoch() { return s_epoch.fetch_add(1, std::memory_order_relaxed); }

    /// The stamp for a change now. It also notes the epoch as one in which something changed, so that a question
    /// about a graph in which nothing anywhere has changed since needs no walk.
    static std::uint64_t stamp()
    {
        const std::uint64_t now = epoch();
        if (s_lastChange.load(std::memory_order_relaxed) != now)
            s_lastChange.store(now, std::memory_order_relaxed);
        return now;
    }
    /// The epoch of the latest change of any record or list.
    static std::uint64_t lastChange() { return s_lastChange.load(std::memory_order_relaxed); }

private:
    static inline constinit std::atomic<std::uint64_t> s_epoch{1};
    static inline constinit std::atomic<std::uint64_t> s_lastChange{0};
};

/// Whether `root`, or a record or list that it holds, changed after epoch `epoch`. Also when what changed was taken
/// out later, since taking it out changed what held it. Links back to a parent are not followed.
bool hasChangedSince(const Record& root, std::uint64_t epoch);

} // namespace vz
