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

void Output::u29(quint64 number)
{
    // Most numbers written are small: lengths, references and counts.
    if (number < 0x80) {
        m_open.push_back(char(number));
        return;
    }
    if (number >> 29)
        throw FormatError("a value is too large");

    const bool takesFourBytes = number >> 21;
    const int lastBits = takesFourBytes ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        if (takesFourBytes || number >> shift)
            m_open.push_back(char(number >> shift | 0x80));
    }
    m_open.push_back(char(number & ((1 << lastBits) - 1)));
}

void Output::shortText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    if (!std::in_range<quint16>(utf8.size()))
        throw FormatError("a name is too long");
    write(quint16(utf8.size()));
    bytes(utf8);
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

void Output::closePiece()
{
    if (!m_open.empty())
        m_pieces.append(QByteArray::fromStdString(std::exchange(m_open, {})));
}

} // namespace vz::amf
