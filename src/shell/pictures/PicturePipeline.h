#pragma once

#include <QByteArray>
#include <QImage>

class QImageReader;

/// The steps that turn any picture into one fit to be stored. They may run on any thread.
namespace vz::PicturePipeline {

inline constexpr int MAX_DIMENSION = 700;

/// Upright, opaque and at most MAX_DIMENSION long; null for bytes that are no picture.
QImage normalise(const QByteArray& bytes);
/// Empty for a null image.
QByteArray encodeJpeg(const QImage& image, int quality);

/// Decodes straight to the smaller size, never enlarges, and turns and flips the picture as its EXIF orientation says.
QImage readUpright(QImageReader& reader, int longestSide);
/// With what is transparent made white, and without the metadata.
QImage onWhite(const QImage& image);

/// Empty for a file that cannot be read.
QByteArray bytesOf(const QString& file);
bool isPictureName(const QString& fileName);
QStringList pictureExtensions();

} // namespace vz::PicturePipeline
