#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <variant>

namespace vz {

class Object;
class Record;
class ValueList;

/// Records are shared by identity.
template <typename T>
using Ref = std::shared_ptr<T>;

/// Values by id. An absent map is an empty one.
template <typename T>
using Map = QMap<QString, T>;

/// Specialised for each type that a field can have: `static Value pack(const T&)` and
/// `static T unpack(const Value&)`.
template <typename T>
struct ValueTraits;

/// Anything that a field holds or the wire carries. Records, objects and lists are shared, not copied. A null text,
/// an invalid date and an absent record or list all become the one null value.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, int, double, QString, QDateTime, QByteArray, Ref<Record>,
                                 Ref<Object>, Ref<ValueList>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : m_storage(flag) {}
    Value(int number) : m_storage(number) {}
    Value(qint64 number);
    Value(double number) : m_storage(number) {}
    Value(QString text);
    Value(QLatin1StringView text) : Value(QString(text)) {}
    Value(QDateTime moment);
    Value(QByteArray bytes);
    Value(Ref<Record> record);
    Value(Ref<Object> object);
    Value(Ref<ValueList> list);
    Value(const void*) = delete; // It would become a flag.

    template <typename T>
    requires requires { &ValueTraits<T>::pack; }
    Value(const T& value) : Value(ValueTraits<T>::pack(value)) {}

    bool isNull() const { return m_storage.index() == 0; }

    /// The held value if it is exactly a T, which is one of the types of Storage.
    template <typename T>
    const T* getIf() const
    {
        return std::get_if<T>(&m_storage);
    }

    const Storage& storage() const { return m_storage; }

    /// The value as a T, as leniently as a server needs: ids arrive as numbers and integers as reals, a date may be
    /// epoch milliseconds, a record an object with its members. What does not fit gives absent, false or 0.
    template <typename T>
    T to() const
    {
        return ValueTraits<T>::unpack(*this);
    }

    /// The member of an object or the field of a record; null when there is none.
    Value operator[](QStringView name) const;

    /// Records, objects and lists compare by identity; NaN equals NaN.
    bool operator==(const Value& other) const;

private:
    Storage m_storage;
};

template <>
struct ValueTraits<Value> {
    static Value unpack(const Value& value) { return value; }
};

template <>
struct ValueTraits<bool> {
    static bool unpack(const Value& value);
};

template <>
struct ValueTraits<int> {
    static int unpack(const Value& value);
};

template <>
struct ValueTraits<qint64> {
    static qint64 unpack(const Value& value);
};

template <>
struct ValueTraits<double> {
    static double unpack(const Value& value);
};

template <>
struct ValueTraits<QString> {
    static QString unpack(const Value& value);
};

template <>
struct ValueTraits<QDateTime> {
    static QDateTime unpack(const Value& value);
};

template <>
struct ValueTraits<QByteArray> {
    static QByteArray unpack(const Value& value);
};

template <>
struct ValueTraits<QStringList> {
    static Value pack(const QStringList& texts);
    static QStringList unpack(const Value& value);
};

} // namespace vz
