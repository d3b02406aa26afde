/*
 * Packs C++ values into the variant of Value and converts them back leniently. The constructors
 * fold absent inputs into the null state, so isNull is the one test for absence. The unpack
 * functions try the exact type first and then related ones; the integer conversions pass through
 * the wider type, from int to qint64 to double, which puts the parsing of text in one place.
 */
#include "platform/records/Value.h"

#include "platform/Literals.h"
#include "platform/records/Conversions.h"
#include "platform/records/Record.h"

#include <cmath>
#include <utility>

namespace vz {

Value::Value(qint64 number)
{
    // A number that fits is stored as an int; 3000000000 does not and becomes a double, which is
    // exact for integers up to 2^53.
    if (std::in_range<int>(number))
        m_storage = int(number);
    else
        m_storage = double(number);
}

Value::Value(QString text)
{
    // An empty text that is not null is kept, so it stays distinct from an absent one.
    if (!text.isNull())
        m_storage = std::move(text);
}

Value::Value(QDateTime moment)
{
    if (moment.isValid())
        m_storage = std::move(moment);
}

Value::Value(QByteArray bytes)
{
    if (!bytes.isNull())
        m_storage = std::move(bytes);
}

Value::Value(Ref<Record> record)
{
    if (record)
        m_storage = std::move(record);
}

Value::Value(Ref<Object> object)
{
    if (object)
        m_storage = std::move(object);
}

Value::Value(Ref<ValueList> list)
{
    if (list)
        m_storage = std::move(list);
}

Value Value::operator[](QStringView name) const
{
    if (const auto* object = getIf<Ref<Object>>())
        return (*object)->value(name);
    if (const auto* record = getIf<Ref<Record>>())
        return (*record)->fieldValue(name);
    return {};
}

bool Value::operator==(const Value& other) const
{
    const auto* number = getIf<double>();
    const auto* otherNumber = other.getIf<double>();
    // Two doubles need their own comparison because NaN differs from itself under ==. Otherwise
    // the stored types must match too: int 1 and double 1.0 are unequal.
    return number && otherNumber ? isSameValue(*number, *otherNumber) : m_storage == other.m_storage;
}

bool ValueTraits<bool>::unpack(const Value& value)
{
    if (const auto* flag = value.getIf<bool>())
        return *flag;
    if (const auto* number = value.getIf<int>())
        return *number != 0;
    // NaN counts as false, although it compares unequal to 0.
    if (const auto* number = value.getIf<double>())
        return *number != 0 && !std::isnan(*number);
    if (const auto* text = value.getIf<QString>())
        return !text->isEmpty() && *text != "false"_L1 && *text != "0"_L1;
    // What remains, such as a date, bytes or a list, is true by being present, even when the list
    // is empty.
    return !value.isNull();
}

int ValueTraits<int>::unpack(const Value& value)
{
    if (const auto* number = value.getIf<int>())
        return *number;
    const auto number = value.to<qint64>();
    // Out of range gives 0, not a wrapped number: 3e9 yields 0, while 2.9 has already been cut to
    // 2.
    return std::in_range<int>(number) ? int(number) : 0;
}

qint64 ValueTraits<qint64>::unpack(const Value& value)
{
    const auto number = value.to<double>();
    // Converting a double outside the range of qint64 is undefined, so the bound is checked first.
    // NaN fails the comparison and gives 0 as well.
    return std::abs(number) < 0x1p63 ? qint64(number) : 0;
}

double ValueTraits<double>::unpack(const Value& value)
{
    if (const auto* number = value.getIf<double>())
        return *number;
    if (const auto* number = value.getIf<int>())
        return *number;
    if (const auto* text = value.getIf<QString>())
        return numberOf(*text);
    if (const auto* flag = value.getIf<bool>())
        return *flag;
    return 0;
}

QString ValueTraits<QString>::unpack(const Value& value)
{
    if (const auto* text = value.getIf<QString>())
        return *text;
    if (const auto* number = value.getIf<int>())
        return idText(*number);
    if (const auto* number = value.getIf<double>())
        return shortestDecimal(*number);
    if (const auto* flag = value.getIf<bool>())
        return flagText(*flag);
    return {};
}

QDateTime ValueTraits<QDateTime>::unpack(const Value& value)
{
    if (const auto* moment = value.getIf<QDateTime>())
        return *moment;
    if (value.getIf<int>() || value.getIf<double>())
        return momentOf(value.to<double>());
    return {};
}

QByteArray ValueTraits<QByteArray>::unpack(const Value& value)
{
    const auto* bytes = value.getIf<QByteArray>();
    return bytes ? *bytes : QByteArray();
}

Value ValueTraits<QStringList>::pack(const QStringList& texts)
{
    return List<QString>::from(texts);
}

QStringList ValueTraits<QStringList>::unpack(const Value& value)
{
    return value.to<List<QString>>().toQList();
}

} // namespace vz
