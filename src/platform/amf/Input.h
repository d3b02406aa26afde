#pragma once

#include "platform/amf/Format.h"

#include <QByteArrayView>
#include <QString>
#include <QtEndian>

namespace vz::amf {

/// Reads bytes in order, and throws a FormatError instead of reading past their end.
class Input {
public:
    explicit Input(QByteArrayView bytes) : m_rest(bytes) {}

    QByteArrayView bytes(quint32 count)
    {
        if (count > quint64(m_rest.size()))
            throw FormatError("the data ends too early");
        const QByteArrayView taken(m_rest.data(), count);
        m_rest = QByteArrayView(taken.end(), m_rest.end());
        return taken;
    }

    template <typename Number>
    Number read()
    {
        return qFromBigEndian<Number>(bytes(sizeof(Number)).data());
    }

    /// The 29-bit number of AMF 3: up to three bytes of seven bits, then one of eight.
    quint32 u29()
    {
        quint32 number = 0;
        for (int index = 0; index < 3; ++index) {
            const auto byte = read<quint8>();
            number = number << 7 | (byte & 0x7F);
            if (byte < 0x80)
                return number;
        }
        return number << 8 | read<quint8>();
    }

    /// Never absent.
    QString text(quint32 byteCount) { return byteCount ? QString::fromUtf8(bytes(byteCount)) : u""_s; }
    QString shortText() { return text(read<quint16>()); }

    void expectEnd() const
    {
        if (!m_rest.isEmpty())
            throw FormatError("there is data after the end");
    }

private:
    QByteArrayView m_rest;
};

} // namespace vz::amf
