/*
 * Keeps the entries of a list together with an optional filtered view of them. With a filter,
 * m_shown holds the ascending positions in m_items of the entries shown, and the editing methods
 * translate indexes through it. They change the entries, stamp the change, bring m_shown up to
 * date and notify observers last, so that these see a consistent list.
 */
#include "platform/records/ValueList.h"

#include <algorithm>
#include <span>
#include <utility>

namespace vz {

Ref<ValueList> ValueList::conform(const Ref<ValueList>& list, Conformer elementType)
{
    if (list->m_elementType == elementType)
        return list;

    auto result = list->m_elementType ? std::make_shared<ValueList>(list->m_items) : list;
    // Set before the entries are converted, so that an entry leading back here gets this list at
    // once instead of converting it again.
    result->m_elementType = elementType;
    // An entry may lead back to this list, which must not show it entries that have yet to be converted.
    auto items = std::exchange(result->m_items, {});
    auto kept = items.begin();
    for (Value& item : items) {
        // Accepted entries move forward over rejected ones: if b of a, b, c is refused, c takes
        // its place and the tail is cut off.
        if (elementType(item))
            std::swap(*kept++, item);
    }
    items.erase(kept, items.end());
    result->assign(std::move(items));
    return result;
}

void ValueList::insert(int index, Value item)
{
    Q_ASSERT(index >= 0 && index <= size());
    // Inserting at the end of the view appends behind hidden entries too.
    const int source = index == size() ? int(m_items.size()) : sourceIndex(index);
    const bool isShown = !m_filter || m_filter(item);
    m_items.insert(m_items.begin() + source, std::move(item));
    stamp();
    if (m_filter) {
        // With positions 0 and 2 shown, inserting at index 1 puts the item at 2: the old 2 shifts
        // to 3 first, then 2 is added, giving 0, 2, 3.
        shiftShown(index, 1);
        if (isShown)
            m_shown.insert(m_shown.begin() + index, source);
    }
    if (isShown)
        m_observers.notify({ListChange::Inserted, index});
}

void ValueList::replace(int index, Value item)
{
    m_items[sourceIndex(index)] = std::move(item);
    stamp();
    // The filter is not asked again here; the entry stays shown until refresh.
    m_observers.notify({ListChange::Replaced, index});
}

void ValueList::removeAt(int index)
{
    Q_ASSERT(index >= 0 && index < size());
    m_items.erase(m_items.begin() + sourceIndex(index));
    stamp();
    if (m_filter) {
        m_shown.erase(m_shown.begin() + index);
        // Positions 0, 2, 3 without index 1 leave 0, 3, and the shift makes them 0, 2.
        shiftShown(index, -1);
    }
    m_observers.notify({ListChange::Removed, index});
}

void ValueList::assign(std::vector<Value> items)
{
    m_items = std::move(items);
    stamp();
    refresh();
}

void ValueList::sort(const std::function<bool(const Value&, const Value&)>& less)
{
    std::ranges::stable_sort(m_items, less);
    stamp();
    refresh();
}

void ValueList::setFilter(Filter filter)
{
    m_filter = std::move(filter);
    refresh();
}

void ValueList::refresh()
{
    m_shown.clear();
    for (int index = 0; m_filter && index < std::ssize(m_items); ++index) {
        if (m_filter(m_items[index]))
            m_shown.push_back(index);
    }
    m_observers.notify({ListChange::Reset});
}

void ValueList::shiftShown(int from, int by)
{
    for (int& source : std::span(m_shown).subspan(from))
        source += by;
}

} // namespace vz
