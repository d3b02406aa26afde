#pragma once

#include "platform/amf/Format.h"

#include <QByteArrayList>
#include <QStringView>
#include <QtEndian>

#include <functional>
#include <string>

namespace vz::amf {

/// Collects bytes in pieces, so that a large byte array is shared instead of copied.
class Output {
public:
    template <typename Number>
    void write(Number number)
    {
        char bytes[sizeof(Number)];
        qToBigEndian(number, bytes);
        m_open.append(bytes, sizeof(Number));
    }

    void write(Marker marker) { m_open.push_back(char(marker)); }
    void write(Amf0Marker marker) { m_open.push_back(char(marker)); }
    void bytes(const QByteArray& bytes);
    /// Text of ASCII characters alone, which are their own UTF-8.
    void ascii(QStringView text);
    void u29(quint64 number)
    {
        // Most numbers written are small: lengths, references and counts.
        if (number < 0x80)
            m_open.push_back(char(number));
        else
            longU29(number);
    }
    void shortText(const QString& text);

    /// From now on offer() and takeAll() hand what has been written so far to `take`, which sees each byte once.
    void handOverTo(std::function<void(QByteArrayView)> take, qsizetype pieceSize);
    /// Hands the bytes over once they fill a piece. Cheap enough to be called after every value.
    void offer()
    {
        if (m_take && qsizetype(m_open.size()) >= m_pieceSize)
            handOver();
    }

    qint64 size() const;
    QByteArrayList takePieces();
    /// All the bytes in one array; shared, not copied, when they are one piece. Empty once they are handed over.
    QByteArray takeAll();

private:
    void longU29(quint64 number);
    void closePiece();
    void handOver();

    QByteArrayList m_pieces;
    std::string m_open; ///< Takes single bytes several times faster than a QByteArray.
    std::function<void(QByteArrayView)> m_take;
    qsizetype m_pieceSize = 0;
};

} // namespace vz::amf
