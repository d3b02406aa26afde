#pragma once

#include "platform/records/Value.h"

#include <initializer_list>
#include <vector>

namespace vz {

/// Named values in the order given, for what has no record type: post records, answers, maps.
class Object {
public:
    struct Member {
        QString name;
        Value value;
    };

    static Ref<Object> create(std::initializer_list<Member> members = {});

    /// The class alias that the object has on the wire; empty for an anonymous one.
    const QString& alias() const { return m_alias; }
    void setAlias(QString alias) { m_alias = std::move(alias); }

    const std::vector<Member>& members() const { return m_members; }
    bool contains(QStringView name) const;
    Value value(QStringView name) const;
    void set(const QString& name, Value value);
    /// Like set() for a name known to be new, without the search.
    void append(QString name, Value value) { m_members.push_back({std::move(name), std::move(value)}); }

private:
    friend class RecordType;

    QString m_alias;
    std::vector<Member> m_members;
    std::weak_ptr<Record> m_record; // What it has been read as, so that a shared object gives one record.
};

template <>
struct ValueTraits<Ref<Object>> {
    static Ref<Object> unpack(const Value& value);
};

/// The entries of a map as it may arrive: an object, or a list when its keys are 0, 1, 2 and so on.
std::vector<Object::Member> entriesOf(const Value& map);

template <typename T>
struct ValueTraits<Map<T>> {
    static Value pack(const Map<T>& map)
    {
        auto object = Object::create();
        for (const auto& [key, value] : map.asKeyValueRange())
            object->append(key, value);
        return object;
    }

    /// Leaves out the entries that are null or do not fit, so that walking a map of records never meets an absent one.
    static Map<T> unpack(const Value& value)
    {
        Map<T> map;
        for (const Object::Member& entry : entriesOf(value)) {
            if (T item = entry.value.to<T>(); !Value(item).isNull())
                map.insert(entry.name, std::move(item));
        }
        return map;
    }
};

} // namespace vz
