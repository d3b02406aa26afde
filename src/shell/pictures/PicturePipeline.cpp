/*
 * Decodes, straightens, flattens and encodes pictures, passing failure along as a null image or
 * empty bytes, so that callers need to test only the last result.
 */
#include "shell/pictures/PicturePipeline.h"

#include "platform/Literals.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace vz::PicturePipeline {
namespace {

QSize shrunk(QSize size, int longestSide)
{
    if (std::max(size.width(), size.height()) <= longestSide)
        return size;
    // 2800 by 1400 becomes 700 by 350. A strip of 7000 by 5 would round down to a height of 0,
    // hence the minimum of 1.
    return size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo({1, 1});
}

} // namespace

QImage normalise(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    QImage image = readUpright(reader, MAX_DIMENSION);
    // This must come before onWhite(), whose canvas carries no colour profile; the colours would
    // otherwise be taken for sRGB unconverted.
    if (image.colorSpace().isValid())
        image.convertToColorSpace(QColorSpace::SRgb);
    return onWhite(image);
}

QByteArray encodeJpeg(const QImage& image, int quality)
{
    QBuffer buffer;
    return !image.isNull() && image.save(&buffer, "jpeg", quality) ? buffer.data() : QByteArray();
}

QImage readUpright(QImageReader& reader, int longestSide)
{
    // The scaled size applies before the picture is turned, which is harmless here, since turning
    // does not change the longest side.
    reader.setScaledSize(shrunk(reader.size(), longestSide));
    reader.setAutoTransform(true);
    return reader.read();
}

QImage onWhite(const QImage& image)
{
    if (image.isNull())
        return {};
    QImage canvas(image.size(), QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter(&canvas).drawImage(canvas.rect(), image);
    return canvas;
}

QByteArray bytesOf(const QString& file)
{
    QFile source(file);
    return !file.isEmpty() && source.open(QIODevice::ReadOnly) ? source.readAll() : QByteArray();
}

bool isPictureName(const QString& fileName)
{
    return pictureExtensions().contains(fileName.section(u'.', -1), Qt::CaseInsensitive);
}

QStringList pictureExtensions()
{
    return {u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s};
}

} // namespace vz::PicturePipeline
