/*
 * Gathers encoded bytes in an open buffer and a list of closed pieces. Small writes go through the
 * cursor into the open buffer; a large array closes it and joins the list as it is, so the list
 * followed by the open bytes is the order of writing. With a taker set, full buffers are handed
 * over and reused.
 */
#include "platform/amf/Output.h"

#include <cstring>

namespace vz::amf {

namespace {
constexpr qsizetype sharedFromSize = 16 * 1024;
constexpr qsizetype firstRoom = 4 * 1024;
} // namespace

void Output::bytes(const QByteArray& bytes)
{
    // No room may have been made yet, and memcpy must not get a null pointer.
    if (bytes.isEmpty())
        return;
    if (bytes.size() < sharedFromSize) {
        std::memcpy(room(bytes.size()), bytes.constData(), size_t(bytes.size()));
        return;
    }
    closePiece();
    m_pieces.append(bytes);
}

bool Output::asciiText(QStringView text)
{
    // An offset, since making room can move the buffer.
    const qsizetype start = m_cursor - m_begin;
    u29(quint64(text.size()) << 1 | Inline);
    char* bytes = room(text.size());
    const char16_t* characters = text.utf16();
    char16_t seen = 0;
    for (qsizetype index = 0; index < text.size(); ++index) {
        // Collects the bits of all characters, so one check after the loop finds any that is not
        // ASCII.
        seen |= characters[index];
        bytes[index] = char(characters[index]);
    }
    if (seen < 0x80)
        return true;
    // Takes back the length too, so the caller can write the text another way.
    m_cursor = m_begin + start;
    return false;
}

void Output::longU29(quint64 number)
{
    // Lengths arrive shifted left by one, so 2^28 bytes, or 256 MiB, are the first to fail.
    if (number >> 29)
        throw FormatError("a value is too large");

    // Seven bits in each byte but a fourth, which takes eight; all but the last have the high bit set.
    if (number >> 21) {
        char* bytes = room(4);
        bytes[0] = char(number >> 22 | 0x80);
        bytes[1] = char(number >> 15 | 0x80);
        bytes[2] = char(number >> 8 | 0x80);
        bytes[3] = char(number);
    } else if (number >> 14) {
        char* bytes = room(3);
        bytes[0] = char(number >> 14 | 0x80);
        bytes[1] = char(number >> 7 | 0x80);
        bytes[2] = char(number & 0x7F);
    } else {
        // 200 becomes 0x81 0x48, which reads back as 1 * 128 + 72.
        char* bytes = room(2);
        bytes[0] = char(number >> 7 | 0x80);
        bytes[1] = char(number & 0x7F);
    }
}

void Output::shortText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (!std::in_range<quint16>(utf8.size()))
        throw FormatError("a name is too long");
    write(quint16(utf8.size()));
    bytes(utf8);
}

void Output::handOverTo(std::function<void(QByteArrayView)> take, qsizetype pieceSize)
{
    m_take = std::move(take);
    m_pieceSize = pieceSize;
    // The spare 1024 bytes let a small value run past the end of a piece without growing the
    // buffer.
    makeRoom(pieceSize + 1024);
}

/// At least `count` bytes more of room, and twice as much as before, so that a large value is copied few times.
void Output::makeRoom(qsizetype count)
{
    const qsizetype written = m_cursor - m_begin;
    const qsizetype needed = written + count;
    if (needed > m_open.size()) {
        m_open.resize(std::max({needed, 2 * m_open.size(), firstRoom}));
        m_begin = m_open.data();
        m_cursor = m_begin + written;
        m_end = m_begin + m_open.size();
    }
}

// The open bytes stay where they are, so that the next piece finds its room made.
void Output::handOver()
{
    for (const QByteArray& piece : std::exchange(m_pieces, {}))
        m_take(piece);
    // The view holds only during the call, as the next write reuses these bytes.
    m_take(QByteArrayView(m_begin, m_cursor - m_begin));
    m_cursor = m_begin;
}

qint64 Output::size() const
{
    qint64 size = m_cursor - m_begin;
    for (const QByteArray& piece : m_pieces)
        size += piece.size();
    return size;
}

QByteArrayList Output::takePieces()
{
    closePiece();
    return std::exchange(m_pieces, {});
}

QByteArray Output::takeAll()
{
    if (m_take) {
        handOver();
        return {};
    }
    const QByteArrayList pieces = takePieces();
    return pieces.size() == 1 ? pieces.first() : pieces.join();
}

void Output::closePiece()
{
    if (m_cursor == m_begin)
        return;
    m_open.truncate(m_cursor - m_begin);
    m_pieces.append(std::exchange(m_open, {}));
    // Without room, the next write makes a new buffer and leaves the closed piece untouched.
    m_begin = m_cursor = m_end = nullptr;
}

} // namespace vz::amf
