#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

/// What the application and its code reader say to each other over the reader's standard input and output. Each
/// request is a frame and each reply the text of the code seen in it, both after a header of 32-bit little-endian
/// numbers. Each side reads what the other says as outside input.
namespace vz::decoder {

/// A picture of one byte of brightness for each pixel, row after row with nothing between them.
struct GreyFrame {
    int width = 0;
    int height = 0;
    QByteArray pixels;
};

/// Longer frames are no camera's; 4096 x 4096 is 16 MiB.
inline constexpr int longestSide = 4096;
/// Over twice what a QR code of the largest version holds.
inline constexpr qsizetype longestText = 8 * 1024;

inline constexpr qsizetype requestHeaderSize = 8;
inline constexpr qsizetype replyHeaderSize = 4;

/// The width and the height; the pixels follow it.
QByteArray headerOf(const GreyFrame& frame);
/// The frame's size from its header, with pixels still to come; none for a size that is no frame's.
std::optional<GreyFrame> frameOf(QByteArrayView header);

/// The text's length in bytes, then its UTF-8. An empty text means that no code was seen.
QByteArray replyOf(const QByteArray& text);
/// The length of the text that follows the header; none for one longer than longestText.
std::optional<qsizetype> textLengthOf(QByteArrayView header);

} // namespace vz::decoder
