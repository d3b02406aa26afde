#pragma once

#include "platform/records/ChangeStamp.h"
#include "platform/records/Observers.h"
#include "platform/records/Value.h"

#include <functional>
#include <vector>

namespace vz {

/// What has happened to the entries that a list shows.
struct ListChange {
    enum Kind { Inserted, Removed, Replaced, Reset };

    Kind kind;
    int index = -1;
};

/// The untyped body of a List, as codecs and list models see it. Indexes count the entries that the filter shows.
class ValueList {
public:
    using Filter = std::function<bool(const Value&)>;
    /// Makes an entry fit the list's element type; returns false for one that cannot.
    using Conformer = bool (*)(Value&);

    explicit ValueList(std::vector<Value> items = {}, Conformer elementType = nullptr)
        : m_items(std::move(items)), m_elementType(elementType)
    {}

    /// `list` with every entry made to fit `elementType`. A list that has no element type yet, as it comes from a
    /// decoder, takes this one and keeps its identity; a list of another type is copied.
    static Ref<ValueList> conform(const Ref<ValueList>& list, Conformer elementType);

    /// Every entry, whatever the filter shows.
    const std::vector<Value>& items() const { return m_items; }
    Conformer elementType() const { return m_elementType; }

    int size() const { return int(m_filter ? m_shown.size() : m_items.size()); }
    const Value& at(int index) const { return m_items[sourceIndex(index)]; }

    void insert(int index, Value item);
    void replace(int index, Value item);
    void removeAt(int index);
    void assign(std::vector<Value> items);
    void sort(const std::function<bool(const Value&, const Value&)>& less);

    bool hasFilter() const { return bool(m_filter); }
    void setFilter(Filter filter);
    void refresh();

    Subscription observe(Observers<ListChange>::Observer observer) { return m_observers.add(std::move(observer)); }

    /// The epoch of its last change of entries (ChangeStamp), whatever the filter shows; 0 if it has none.
    std::uint64_t changedIn() const { return m_changedIn; }

private:
    int sourceIndex(int index) const { return m_filter ? m_shown[index] : index; }
    void shiftShown(int from, int by);
    void stamp() { m_changedIn = ChangeStamp::stamp(); }

    std::vector<Value> m_items;
    Conformer m_elementType;
    Filter m_filter;
    std::vector<int> m_shown;
    Observers<ListChange> m_observers;
    std::uint64_t m_changedIn = 0;
};

} // namespace vz
