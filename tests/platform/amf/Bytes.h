#pragma once

#include <QByteArray>

#include <vector>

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

/// `bytes` with one byte changed, for each byte in turn: to values that flip the bits of markers, counts and
/// references.
inline std::vector<QByteArray> withOneByteChanged(const QByteArray& bytes)
{
    std::vector<QByteArray> variants;
    for (qsizetype index = 0; index < bytes.size(); ++index) {
        const auto byte = quint8(bytes[index]);
        for (const int changed : {0x00, 0x01, 0x7F, 0x80, 0xFF, byte ^ 0x01, byte ^ 0x02, byte ^ 0x80, byte + 1}) {
            if (quint8(changed) == byte)
                continue;
            QByteArray variant = bytes;
            variant[index] = char(changed);
            variants.push_back(std::move(variant));
        }
    }
    return variants;
}

} // namespace vz::test
