#pragma once

#include <QByteArray>

namespace vz::test {

/// Bytes written as hexadecimal digits, with literal text between single quotes: "06 05 'hi'".
inline QByteArray bytesOf(const QByteArray& notation)
{
    QByteArray bytes;
    bool isText = false;
    for (const QByteArray& part : notation.split('\'')) {
        bytes += isText ? part : QByteArray::fromHex(part);
        isText = !isText;
    }
    return bytes;
}

} // namespace vz::test
