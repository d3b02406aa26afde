/*
 * Writes values as text for GoogleTest's messages. The overloads for Qt's types stand in Qt's
 * namespace, if it has one, because GoogleTest finds PrintTo by argument-dependent lookup.
 */
#include "support/Printers.h"

#include <gtest/gtest.h>

QT_BEGIN_NAMESPACE

void PrintTo(const QString& text, std::ostream* out)
{
    *out << (text.isNull() ? "absent" : '"' + text.toStdString() + '"');
}

void PrintTo(const QByteArray& bytes, std::ostream* out)
{
    *out << testing::PrintToString(bytes.toStdString());
}

void PrintTo(const QDateTime& moment, std::ostream* out)
{
    PrintTo(moment.toString(Qt::ISODateWithMs), out);
}

void PrintTo(const QUrl& url, std::ostream* out)
{
    *out << url.toEncoded().toStdString();
}

QT_END_NAMESPACE

void vz::PrintTo(const Value& value, std::ostream* out)
{
    // Dates are tried before the conversion to text. A value that holds a string is shown in
    // quotes and one that merely converts to text without them, so the two can be told apart.
    if (value.isNull())
        *out << "null";
    else if (const auto* moment = value.getIf<QDateTime>())
        PrintTo(*moment, out);
    else if (const auto text = value.to<QString>(); !text.isNull())
        *out << (value.getIf<QString>() ? testing::PrintToString(text) : text.toStdString());
    else
        *out << "(bytes, a record, an object or a list)";
}
