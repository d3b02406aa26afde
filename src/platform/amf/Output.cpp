#include "platform/amf/Output.h"

#include <utility>

namespace vz::amf {

namespace {
constexpr qsizetype sharedFromSize = 16 * 1024;
}

void Output::bytes(const QByteArray& bytes)
{
    if (bytes.size() < sharedFromSize) {
        m_open.append(bytes.constData(), bytes.size());
        return;
    }
    closePiece();
    m_pieces.append(bytes);
}

void Output::ascii(QStringView text)
{
    const size_t start = m_open.size();
    m_open.resize(start + size_t(text.size()));
    char* bytes = m_open.data() + start;
    const char16_t* characters = text.utf16();
    for (qsizetype index = 0; index < text.size(); ++index)
        bytes[index] = char(characters[index]);
}

void Output::longU29(quint64 number)
{
    if (number >> 29)
        throw FormatError("a value is too large");

    // Seven bits in each byte but a fourth, which takes eight; all but the last have the high bit set.
    char bytes[4];
    size_t count = 0;
    if (number >> 21) {
        bytes[count++] = char(number >> 22 | 0x80);
        bytes[count++] = char(number >> 15 | 0x80);
        bytes[count++] = char(number >> 8 | 0x80);
        bytes[count++] = char(number);
    } else {
        if (number >> 14)
            bytes[count++] = char(number >> 14 | 0x80);
        bytes[count++] = char(number >> 7 | 0x80);
        bytes[count++] = char(number & 0x7F);
    }
    m_open.append(bytes, count);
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
    m_open.reserve(size_t(pieceSize) + 1024);
}

// The open bytes stay where they are, so that the next piece finds its room made.
void Output::handOver()
{
    for (const QByteArray& piece : std::exchange(m_pieces, {}))
        m_take(piece);
    m_take(QByteArrayView(m_open.data(), qsizetype(m_open.size())));
    m_open.clear();
}

qint64 Output::size() const
{
    qint64 size = m_open.size();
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
    if (!m_open.empty())
        m_pieces.append(QByteArray::fromStdString(std::exchange(m_open, {})));
}

} // namespace vz::amf
