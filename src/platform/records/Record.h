#pragma once

#include "platform/Literals.h"
#include "platform/records/ChangeStamp.h"
#include "platform/records/List.h"
#include "platform/records/Object.h"
#include "platform/records/Observers.h"
#include "platform/records/RecordType.h"
#include "platform/records/Value.h"

#include <cmath>
#include <limits>
#include <utility>

namespace vz {

struct FieldChange {
    QLatin1StringView field;
    Value oldValue;
    Value newValue;
};

/// Whether setting `b` over `a` changes nothing. An absent text is not the empty text, and NaN is NaN.
template <typename T>
bool isSameValue(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, QString>)
        return a == b && a.isNull() == b.isNull();
    else if constexpr (std::is_same_v<T, double>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}

/// The base of all records. A record declares each field once, with the macros of RecordFields.h; the wire, the
/// snapshot, the store's rows and the deep copy all work from that declaration.
class Record : public std::enable_shared_from_this<Record> {
public:
    Record() = default;
    virtual ~Record() = default;

    static const RecordType& staticRecordType();
    virtual const RecordType& recordType() const { return staticRecordType(); }

    /// Null for a name that is no stored field.
    Value fieldValue(QStringView name) const;
    /// Converts the value to the field's type and calls its setter. An unknown name is ignored.
    void setFieldValue(QStringView name, const Value& value);

    /// The epoch of its last change (ChangeStamp), 0 if it has none: filling a new record is a change too.
    std::uint64_t changedIn() const { return m_changedIn; }

    /// Tells `observer` whenever a field gets a value that differs from the one it held.
    Subscription observe(Observers<FieldChange>::Observer observer) const;
    Subscription observe(QLatin1StringView field, std::function<void()> observer) const;

protected:
    /// Stores a different value, runs `effect`, and only then tells the observers.
    template <typename T, typename Effect = void (*)()>
    void assign(
        T& member, T value, const char* name, Effect effect = [] {})
    {
        if (isSameValue(member, value))
            return;
        std::swap(member, value);
        m_changedIn = ChangeStamp::stamp();
        effect();
        if (!m_observers.isEmpty())
            notify(name, value, member);
    }

    void notify(const char* name, Value oldValue, Value newValue) const;

private:
    Q_DISABLE_COPY_MOVE(Record)

    mutable Observers<FieldChange> m_observers;
    std::uint64_t m_changedIn = 0;
};

template <typename R, typename... Args>
Ref<R> make(Args&&... args)
{
    return std::make_shared<R>(std::forward<Args>(args)...);
}

template <typename R>
struct ValueTraits<Ref<R>> {
    static Value pack(const Ref<R>& record)
    {
        return Ref<Record>(std::const_pointer_cast<std::remove_cv_t<R>>(record));
    }

    static Ref<R> unpack(const Value& value)
    {
        return std::static_pointer_cast<R>(R::staticRecordType().recordOf(value));
    }

    static Ref<R> unpackKnown(const Value& value)
    {
        const auto* record = value.getIf<Ref<Record>>();
        return record ? std::static_pointer_cast<R>(*record) : nullptr;
    }
};

template <typename R>
struct ValueTraits<std::weak_ptr<R>> {
    static Value pack(const std::weak_ptr<R>& link) { return link.lock(); }
    static std::weak_ptr<R> unpack(const Value& value) { return value.to<Ref<R>>(); }
};

} // namespace vz

#include "platform/records/RecordFields.h"
