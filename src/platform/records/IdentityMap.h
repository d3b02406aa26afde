#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace vz {

/// What a walk over a graph remembers about the nodes it has met. A large inspection has tens of thousands, so this is
/// one flat table without an allocation for each.
///
/// It keeps its keys alive: a map field is read as a temporary object, whose address could otherwise recur.
template <typename T>
class IdentityMap {
public:
    /// The value for `node`, and whether it is new and therefore blank.
    std::pair<T&, bool> findOrAdd(std::shared_ptr<const void> node)
    {
        if (2 * m_entries.size() >= m_slots.size())
            grow();
        std::uint32_t& slot = slotOf(node.get());
        if (slot != 0)
            return {m_entries[slot - 1].value, false};
        m_entries.push_back({std::move(node)});
        slot = std::uint32_t(m_entries.size());
        return {m_entries.back().value, true};
    }

private:
    struct Entry {
        std::shared_ptr<const void> node;
        T value{};
    };

    std::uint32_t& slotOf(const void* address)
    {
        constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
        for (std::size_t position = reinterpret_cast<std::uintptr_t>(address) * goldenRatio >> 32;; ++position) {
            std::uint32_t& slot = m_slots[position & (m_slots.size() - 1)];
            if (slot == 0 || m_entries[slot - 1].node.get() == address)
                return slot;
        }
    }

    void grow()
    {
        m_slots.assign(std::max<std::size_t>(64, 4 * m_slots.size()), 0);
        for (std::uint32_t number = 0; const Entry& entry : m_entries)
            slotOf(entry.node.get()) = ++number;
    }

    std::deque<Entry> m_entries;
    std::vector<std::uint32_t> m_slots; ///< Entries counted from 1. A power of two of them, at most half in use.
};

} // namespace vz
