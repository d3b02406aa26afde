#pragma once

#include "platform/records/ValueList.h"

#include <QList>

#include <initializer_list>
#include <iterator>
#include <ranges>

namespace vz {

template <typename T>
class List;

namespace detail {

/// Reads an entry that is known to be a T, which for a record saves checking its type again.
template <typename T>
T entryAs(const Value& entry)
{
    if constexpr (requires { ValueTraits<T>::unpackKnown(entry); })
        return ValueTraits<T>::unpackKnown(entry);
    else
        return entry.to<T>();
}

template <typename T>
bool conformEntry(Value& entry)
{
    if constexpr (std::is_same_v<T, Value>) {
        return true;
    } else {
        entry = entry.to<T>();
        return !entry.isNull() || std::is_same_v<T, QString>;
    }
}

template <typename T, bool isFiltered>
class ListIterator {
public:
    using value_type = T;
    using difference_type = int;

    ListIterator() = default;
    ListIterator(const ValueList* list, int index) : m_list(list), m_index(index) {}

    T operator*() const { return entryAs<T>(isFiltered ? m_list->at(m_index) : m_list->items()[m_index]); }
    bool operator==(const ListIterator&) const = default;
    ListIterator operator++(int) { return {m_list, m_index++}; }

    ListIterator& operator++()
    {
        ++m_index;
        return *this;
    }

private:
    const ValueList* m_list = nullptr;
    int m_index = 0;
};

template <typename T>
struct UnfilteredRange {
    Ref<const ValueList> list;

    int size() const { return list ? int(list->items().size()) : 0; }
    ListIterator<T, false> begin() const { return {list.get(), 0}; }
    ListIterator<T, false> end() const { return {list.get(), size()}; }
};

} // namespace detail

/// An observable list that can be filtered and sorted in place. Like a Ref it is a handle: copies are the same list,
/// and constness is shallow. An absent list reads as empty and comes into being when it is first changed or observed.
/// Sizes, indexes and iteration follow the filter; all() does not.
template <typename T>
class List {
public:
    using value_type = T;
    using const_iterator = detail::ListIterator<T, true>;

    /// A new empty list.
    List() { body(); }
    /// The absent list.
    List(std::nullptr_t) {}
    List(std::initializer_list<T> items) { assign(items); }

    template <typename Range>
    static List from(Range&& items)
    {
        List list;
        list.assign(std::forward<Range>(items));
        return list;
    }

    bool isNull() const { return !m_body; }
    bool isEmpty() const { return size() == 0; }
    int size() const { return m_body ? m_body->size() : 0; }
    T at(int index) const { return detail::entryAs<T>(m_body->at(index)); }
    T first() const { return at(0); }
    T last() const { return at(size() - 1); }

    const_iterator begin() const { return {m_body.get(), 0}; }
    const_iterator end() const { return {m_body.get(), size()}; }
    detail::UnfilteredRange<T> all() const { return {m_body}; }

    int indexOf(const T& item) const
    {
        const Value wanted(item);
        for (int index = 0; index < size(); ++index) {
            if (m_body->at(index) == wanted)
                return index;
        }
        return -1;
    }

    bool contains(const T& item) const { return indexOf(item) >= 0; }

    /// The first entry that passes `test`; absent when none does.
    template <typename Predicate>
    T find(Predicate test) const
    {
        for (const T& item : *this) {
            if (std::invoke(test, item))
                return item;
        }
        return Value().to<T>();
    }

    QList<T> toQList() const
    {
        QList<T> items;
        items.reserve(size());
        for (T item : *this)
            items.append(std::move(item));
        return items;
    }

    void append(const T& item) const { body().insert(size(), item); }
    void prepend(const T& item) const { body().insert(0, item); }
    void insert(int index, const T& item) const { body().insert(index, item); }
    void replace(int index, const T& item) const { body().replace(index, item); }
    void removeAt(int index) const { body().removeAt(index); }
    void clear() const { body().assign({}); }

    bool removeOne(const T& item) const
    {
        const int index = indexOf(item);
        if (index >= 0)
            removeAt(index);
        return index >= 0;
    }

    /// Replaces all entries, with one notification.
    template <typename Range>
    void assign(Range&& items) const
    {
        std::vector<Value> values;
        for (auto&& item : items)
            values.emplace_back(T(item));
        body().assign(std::move(values));
    }

    /// Entries that compare equal keep their order.
    template <typename Less>
    void sort(Less less) const
    {
        body().sort([&](const Value& a, const Value& b) { return less(detail::entryAs<T>(a), detail::entryAs<T>(b)); });
    }

    /// Shows the entries that pass `test` now; refresh() asks again. The list keeps `test` until the filter is
    /// cleared. A filter is no part of the data: it is neither stored nor copied.
    template <typename Predicate>
    void setFilter(Predicate test) const
    {
        body().setFilter([test = std::move(test)](const Value& entry) { return test(detail::entryAs<T>(entry)); });
    }

    void clearFilter() const { body().setFilter({}); }
    bool hasFilter() const { return m_body && m_body->hasFilter(); }
    void refresh() const { body().refresh(); }

    Subscription observe(Observers<ListChange>::Observer observer) const { return body().observe(std::move(observer)); }

    /// Whether both are the same list.
    bool operator==(const List& other) const { return m_body == other.m_body; }

private:
    friend struct ValueTraits<List>;

    ValueList& body() const
    {
        if (!m_body)
            m_body = std::make_shared<ValueList>(std::vector<Value>(), &detail::conformEntry<T>);
        return *m_body;
    }

    mutable Ref<ValueList> m_body;
};

template <typename T>
struct ValueTraits<List<T>> {
    static Value pack(const List<T>& list) { return list.m_body; }
    /// What pack() gives, without a copy; null for an absent list.
    static const Ref<ValueList>& body(const List<T>& list) { return list.m_body; }

    /// Entries that do not fit are dropped, so walking a list of records never meets an absent one.
    static List<T> unpack(const Value& value)
    {
        List<T> list(nullptr);
        if (const auto* body = value.getIf<Ref<ValueList>>())
            list.m_body = ValueList::conform(*body, &detail::conformEntry<T>);
        return list;
    }
};

template <typename R>
using RefList = List<Ref<R>>;

} // namespace vz
