#pragma once

// The macros that declare records; included by Record.h.
//
//     class Phone : public PrimaryType {
//         VZ_RECORD(Phone, PrimaryType)
//         VZ_FIELD(QString, number, setNumber, u""_s)
//         VZ_FIELD(QDateTime, verified, setVerified)
//     public:
//         QString fullNumber() const;
//     };
//
// and in Phone.cpp: VZ_DEFINE_RECORD(Phone)

#include "platform/records/List.h"
#include "platform/records/RecordType.h"

#include <limits>
#include <utility>

/// Opens the declaration of a record.
#define VZ_RECORD(Class, BaseClass)                                                                                    \
public:                                                                                                                \
    static const vz::RecordType& staticRecordType();                                                                   \
    const vz::RecordType& recordType() const override                                                                  \
    {                                                                                                                  \
        return staticRecordType();                                                                                     \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    friend struct vz::detail::RecordAccess;                                                                            \
    using Self = Class;                                                                                                \
    using Base = BaseClass;                                                                                            \
    static vz::detail::Index<0> fieldCount(vz::detail::Rank<0>);

/// Belongs in one source file for each record.
#define VZ_DEFINE_RECORD(Class)                                                                                        \
    const vz::RecordType& Class::staticRecordType()                                                                    \
    {                                                                                                                  \
        static const vz::RecordType type(QStringLiteral(#Class), &Base::staticRecordType(),                            \
                                         &vz::detail::createRecord<Class>, vz::detail::RecordAccess::fields<Class>()); \
        return type;                                                                                                   \
    }

/// A field with its getter and setter. Without an initial value it starts absent, false, 0 (int) or NaN (double).
#define VZ_FIELD(Type, name, setter, ...)                                                                              \
public:                                                                                                                \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void setter(Type value)                                                                                            \
    {                                                                                                                  \
        assign(m_##name, std::move(value), #name);                                                                     \
    }                                                                                                                  \
    VZ_STORED(Type, name, setter, __VA_ARGS__)

/// A field whose setter also calls the member function `effect`, which the record defines, when the value changes.
/// Reading a snapshot and copying do not call it.
#define VZ_FIELD_WITH_EFFECT(Type, name, setter, effect, ...)                                                          \
public:                                                                                                                \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return m_##name;                                                                                               \
    }                                                                                                                  \
    void setter(Type value)                                                                                            \
    {                                                                                                                  \
        assign(m_##name, std::move(value), #name, [this] { effect(); });                                               \
    }                                                                                                                  \
    VZ_STORED(Type, name, setter, __VA_ARGS__)                                                                         \
    void effect();

/// A list or record that never reads as absent: reading it while it is makes a new one and keeps that.
#define VZ_LAZY_FIELD(Type, name, setter)                                                                              \
public:                                                                                                                \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return vz::detail::materialize(m_##name);                                                                      \
    }                                                                                                                  \
    void setter(Type value)                                                                                            \
    {                                                                                                                  \
        assign(m_##name, std::move(value), #name);                                                                     \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    mutable Type m_##name = vz::detail::initialValue<Type>();                                                          \
    VZ_DESCRIBE(name, vz::detail::storedField<S, &S::m_##name, &S::setter>(#name))

/// A link back to a parent record, which it does not keep alive.
#define VZ_LINK(Class, name, setter)                                                                                   \
public:                                                                                                                \
    vz::Ref<Class> name() const                                                                                        \
    {                                                                                                                  \
        return m_##name.lock();                                                                                        \
    }                                                                                                                  \
    void setter(vz::Ref<Class> value)                                                                                  \
    {                                                                                                                  \
        auto held = name();                                                                                            \
        assign(held, value, #name, [&] { m_##name = value; });                                                         \
    }                                                                                                                  \
    VZ_STORED(std::weak_ptr<Class>, name, setter, )

/// A name under which a value may arrive. The record defines the setter; nothing is sent or stored.
#define VZ_INPUT(Type, name, setter)                                                                                   \
public:                                                                                                                \
    void setter(const Type& value);                                                                                    \
                                                                                                                       \
private:                                                                                                               \
    VZ_DESCRIBE(name, vz::detail::inputField<S, &S::setter>(#name))

#define VZ_STORED(Type, name, setter, ...)                                                                             \
private:                                                                                                               \
    Type m_##name = vz::detail::initialValue<Type>(__VA_ARGS__);                                                       \
    VZ_DESCRIBE(name, vz::detail::storedField<S, &S::m_##name, &S::setter>(#name))

// Numbers the fields: each declares an overload of fieldCount() that is a better match than all before it. The
// description is a template so that only the file with VZ_DEFINE_RECORD pays for compiling it.
#define VZ_DESCRIBE(name, ...)                                                                                         \
    static constexpr int name##FieldIndex = decltype(fieldCount(vz::detail::LastRank()))::value;                       \
    static vz::detail::Index<name##FieldIndex + 1> fieldCount(vz::detail::Rank<name##FieldIndex + 1>);                 \
    template <typename S>                                                                                              \
    static vz::Field describeField(vz::detail::Index<name##FieldIndex>)                                                \
    {                                                                                                                  \
        return __VA_ARGS__;                                                                                            \
    }

namespace vz::detail {

template <int N>
using Index = std::integral_constant<int, N>;

template <int N>
struct Rank : Rank<N - 1> {};

template <>
struct Rank<0> {};

using LastRank = Rank<96>;

template <typename T>
constexpr bool isList = false;

template <typename T>
constexpr bool isList<List<T>> = true;

template <typename T>
T initialValue()
{
    if constexpr (std::is_same_v<T, double>)
        return std::numeric_limits<double>::quiet_NaN();
    else if constexpr (isList<T>)
        return T(nullptr);
    else
        return T();
}

template <typename T>
T initialValue(std::type_identity_t<T> value)
{
    return value;
}

template <typename T>
const List<T>& materialize(List<T>& list)
{
    if (list.isNull())
        list = List<T>();
    return list;
}

template <typename R>
const Ref<R>& materialize(Ref<R>& record)
{
    if (!record)
        record = std::make_shared<R>();
    return record;
}

template <typename R>
Ref<Record> createRecord()
{
    return std::make_shared<R>();
}

template <typename R, typename Argument>
void callSetter(R& record, void (R::*setter)(Argument), const Value& value)
{
    (record.*setter)(value.to<std::remove_cvref_t<Argument>>());
}

template <typename R, auto setter>
Field inputField(const char* name)
{
    const auto write = [](Record& record, const Value& value) { callSetter(static_cast<R&>(record), setter, value); };
    return {.name = QString::fromLatin1(name), .write = write, .restore = write};
}

template <typename T>
constexpr bool isRecordRef = false;

template <typename T>
constexpr bool isRecordRef<Ref<T>> = std::is_base_of_v<Record, std::remove_cv_t<T>>;

template <typename T>
constexpr bool isLinkTo = false;

template <typename T>
constexpr bool isLinkTo<std::weak_ptr<T>> = std::is_base_of_v<Record, std::remove_cv_t<T>>;

template <typename T>
constexpr FieldKind kindOf()
{
    if constexpr (std::is_same_v<T, bool>)
        return FieldKind::Flag;
    else if constexpr (std::is_same_v<T, int>)
        return FieldKind::Integer;
    else if constexpr (std::is_same_v<T, double>)
        return FieldKind::Number;
    else if constexpr (std::is_same_v<T, QString>)
        return FieldKind::Text;
    else if constexpr (isRecordRef<T>)
        return FieldKind::Record;
    else if constexpr (isList<T>)
        return FieldKind::List;
    else if constexpr (isLinkTo<T>)
        return FieldKind::Link;
    else
        return FieldKind::Other;
}

template <typename R, auto member>
const void* memberOf(const Record& record)
{
    const auto& value = static_cast<const R&>(record).*member;
    using T = std::remove_cvref_t<decltype(value)>;
    if constexpr (isList<T>)
        return &ValueTraits<T>::body(value);
    else
        return &value;
}

template <typename R, auto member>
HeldRecord heldRecordOf(const Record& record)
{
    const auto& value = static_cast<const R&>(record).*member;
    return {static_cast<const Record*>(value.get()), value.use_count()};
}

template <typename R, auto member>
Ref<const Record> linkedOf(const Record& record)
{
    return (static_cast<const R&>(record).*member).lock();
}

template <typename R, auto member>
void shareMember(Record& target, const Record& source)
{
    static_cast<R&>(target).*member = static_cast<const R&>(source).*member;
}

template <typename R, auto member, auto setter>
Field storedField(const char* name)
{
    using T = std::remove_cvref_t<decltype(std::declval<R&>().*member)>;
    Field field = inputField<R, setter>(name);
    field.read = [](const Record& record) { return Value(static_cast<const R&>(record).*member); };
    field.kind = kindOf<T>();
    if constexpr (kindOf<T>() == FieldKind::Record) {
        field.heldRecord = &heldRecordOf<R, member>;
        field.share = &shareMember<R, member>;
    } else if constexpr (kindOf<T>() == FieldKind::Link) {
        field.linked = &linkedOf<R, member>;
    } else if constexpr (kindOf<T>() != FieldKind::Other) {
        field.member = &memberOf<R, member>;
    }
    field.restore = [](Record& record, const Value& value) { static_cast<R&>(record).*member = value.to<T>(); };
    field.isLink = requires(T link)
    {
        link.expired();
    };
    return field;
}

struct RecordAccess {
    template <typename R>
    static std::vector<Field> fields()
    {
        return describe<R>(std::make_integer_sequence<int, decltype(R::fieldCount(LastRank()))::value>());
    }

    template <typename R, int... indexes>
    static std::vector<Field> describe(std::integer_sequence<int, indexes...>)
    {
        return {R::template describeField<R>(Index<indexes>())...};
    }
};

} // namespace vz::detail
