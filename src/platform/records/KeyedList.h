#pragma once

#include "platform/records/Object.h"

#include <QList>
#include <QStringList>

namespace vz {

/// Values by key, in the order in which they were put in: a map as the server sends it, where that order is the one
/// to show. Walking it gives the values.
template <typename T>
class KeyedList {
public:
    KeyedList() = default;
    KeyedList(std::initializer_list<std::pair<QString, T>> entries)
    {
        for (const auto& [key, value] : entries)
            insert(key, value);
    }

    /// A key that is there already keeps its place and takes the new value.
    void insert(const QString& key, T value)
    {
        if (const qsizetype position = m_keys.indexOf(key); position >= 0) {
            m_values[position] = std::move(value);
        } else {
            m_keys.append(key);
            m_values.append(std::move(value));
        }
    }

    template <typename Predicate>
    void removeIf(Predicate isRemoved)
    {
        for (qsizetype position = m_values.size() - 1; position >= 0; --position) {
            if (isRemoved(std::as_const(m_values[position]))) {
                m_keys.removeAt(position);
                m_values.removeAt(position);
            }
        }
    }

    bool isEmpty() const { return m_keys.isEmpty(); }
    qsizetype size() const { return m_keys.size(); }
    bool contains(const QString& key) const { return m_keys.contains(key); }
    T value(const QString& key) const { return m_values.value(m_keys.indexOf(key)); }
    const T& first() const { return m_values.first(); }
    const QStringList& keys() const { return m_keys; }
    const QList<T>& values() const { return m_values; }

    auto begin() const { return m_values.cbegin(); }
    auto end() const { return m_values.cend(); }

    bool operator==(const KeyedList&) const = default;

private:
    QStringList m_keys;
    QList<T> m_values;
};

template <typename T>
struct ValueTraits<KeyedList<T>> {
    static Value pack(const KeyedList<T>& list)
    {
        auto object = Object::create();
        for (qsizetype position = 0; position < list.size(); ++position)
            object->append(list.keys()[position], list.values()[position]);
        return object;
    }

    /// Like a Map, it leaves out the entries that are null or do not fit.
    static KeyedList<T> unpack(const Value& value)
    {
        KeyedList<T> list;
        for (const Object::Member& entry : entriesOf(value)) {
            if (T item = entry.value.to<T>(); !Value(item).isNull())
                list.insert(entry.name, std::move(item));
        }
        return list;
    }
};

} // namespace vz
