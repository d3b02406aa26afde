#pragma once

#include "platform/amf/Format.h"

#include <QByteArrayList>
#include <QStringView>
#include <QtEndian>

#include <functional>
#include <utility>

namespace vz::amf {

/// Collects bytes in pieces, so that a large byte array is shared instead of copied. The open piece is written through
/// a cursor into room made ahead, since most values are a byte or two.
class Output {
public:
    Output() = default;
    Q_DISABLE_COPY_MOVE(Output)

    template <typename Number>
    void write(Number number)
    {
        qToBigEndian(number, room(sizeof(Number)));
    }

    void write(Marker marker) { put(char(marker)); }
    void write(Amf0Marker marker) { put(char(marker)); }
    void bytes(const QByteArray& bytes);
    /// A text's length and then its characters, if they are all ASCII and therefore their own UTF-8; otherwise
    /// nothing, and false.
    bool asciiText(QStringView text);
    void u29(quint64 number)
    {
        // Most numbers written are small: lengths, references and counts.
        if (number < 0x80)
            put(char(number));
        else
            longU29(number);
    }
    void shortText(const QString& text);

    /// From now on offer() and takeAll() hand what has been written so far to `take`, which sees each byte once.
    void handOverTo(std::function<void(QByteArrayView)> take, qsizetype pieceSize);
    /// Hands the bytes over once they fill a piece. Cheap enough to be called after every value.
    void offer()
    {
        if (m_take && m_cursor - m_begin >= m_pieceSize)
            handOver();
    }

    qint64 size() const;
    QByteArrayList takePieces();
    /// All the bytes in one array; shared, not copied, when they are one piece. Empty once they are handed over.
    QByteArray takeAll();

private:
    void put(char byte)
    {
        if (m_cursor == m_end)
            makeRoom(1);
        *m_cursor++ = byte;
    }
    /// Where the next `count` bytes go; they count as written.
    char* room(qsizetype count)
    {
        if (m_end - m_cursor < count)
            makeRoom(count);
        return std::exchange(m_cursor, m_cursor + count);
    }
    void makeRoom(qsizetype count);
    void longU29(quint64 number);
    void closePiece();
    void handOver();

    QByteArrayList m_pieces;
    QByteArray m_open; ///< Its size is the room made; the bytes from m_cursor on are not written yet.
    char* m_begin = nullptr;
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    std::function<void(QByteArrayView)> m_take;
    qsizetype m_pieceSize = 0;
};

} // namespace vz::amf
