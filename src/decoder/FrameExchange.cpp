/*
 * Converts sizes and lengths to little-endian headers and back. The reading functions check the
 * header's size and the range of its numbers before they hand out a signed value.
 */
#include "decoder/FrameExchange.h"

#include <QtEndian>

namespace vz::decoder {
namespace {

void append(QByteArray& bytes, quint32 number)
{
    const quint32 stored = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

quint32 numberAt(QByteArrayView bytes, qsizetype offset)
{
    return qFromLittleEndian<quint32>(bytes.data() + offset);
}

// Compares while still unsigned: 0xFFFFFFFF is refused as too long, where a cast to int first
// would make it -1.
bool isSide(quint32 length)
{
    return length > 0 && length <= quint32(longestSide);
}

} // namespace

QByteArray headerOf(const GreyFrame& frame)
{
    QByteArray bytes;
    append(bytes, quint32(frame.width));
    append(bytes, quint32(frame.height));
    return bytes;
}

std::optional<GreyFrame> frameOf(QByteArrayView header)
{
    if (header.size() != requestHeaderSize)
        return std::nullopt;
    const quint32 width = numberAt(header, 0);
    // The height follows the four bytes of the width: 80 02 00 00 E0 01 00 00 is 640 x 480.
    const quint32 height = numberAt(header, 4);
    if (!isSide(width) || !isSide(height))
        return std::nullopt;
    return GreyFrame{int(width), int(height), {}};
}

QByteArray replyOf(const QByteArray& text)
{
    QByteArray bytes;
    append(bytes, quint32(text.size()));
    return bytes + text;
}

std::optional<qsizetype> textLengthOf(QByteArrayView header)
{
    if (header.size() != replyHeaderSize)
        return std::nullopt;
    const quint32 length = numberAt(header, 0);
    // 0 passes, as the reply for no code; 8192 passes and 8193 gives none.
    return length <= quint32(longestText) ? std::optional(qsizetype(length)) : std::nullopt;
}

} // namespace vz::decoder
