/*
 * Shows one picture in two stages. A new source makes checkSource() read the header for the size
 * and `hasPicture`, then ask for a polish; a new look or size asks for the polish alone.
 * updatePolish() decodes into `m_image` at the resolution needed, and paint() only draws that
 * image.
 */
#include "shell/pictures/StoredPicture.h"

#include "store/pictures/PictureUtils.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QQuickWindow>

namespace vz {
namespace {

QSize uprightSizeOf(QIODevice& source)
{
    const QImageReader reader(&source);
    if (!reader.canRead())
        return {0, 0};
    // The flag is part of each transformation that turns by 90 or 270 degrees, mirrored or not. A
    // file of 4000 by 3000 with such a turn is reported as 3000 by 4000.
    const bool isOnItsSide = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    return isOnItsSide ? reader.size().transposed() : reader.size();
}

QImage readToFit(QIODevice& source, QSize area, Qt::AspectRatioMode mode)
{
    QImageReader reader(&source);
    reader.setAutoTransform(true);
    // Scaling happens before turning, so the area has to be given as the file lies.
    if (reader.transformation().testFlag(QImageIOHandler::TransformationRotate90))
        area.transpose();
    // For 4000 by 3000 in an area of 100 by 100, fitting decodes 100 by 75 and cropping 133 by
    // 100. A picture smaller than the area keeps its own size and is enlarged only in paint().
    reader.setScaledSize(reader.size().scaled(area, mode).boundedTo(reader.size()).expandedTo({1, 1}));
    return reader.read();
}

} // namespace

StoredPicture::StoredPicture(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &StoredPicture::sourceChanged, this, &StoredPicture::checkSource);
    // Polishing is put off until the next frame, so several properties set together cost one
    // decoding.
    connect(this, &StoredPicture::lookChanged, this, &QQuickItem::polish);
}

void StoredPicture::paint(QPainter* painter)
{
    if (m_image.isNull())
        return;
    QRectF area({}, QSizeF(m_image.size()).scaled(size(), aspectRatioMode()));
    area.moveCenter(boundingRect().center());

    // A brush, since the edge of a clip path would be jagged.
    const double scale = area.width() / m_image.width();
    QBrush brush(m_image);
    // The image is counted in device pixels and the item is not: 200 pixels shown 100 wide give a
    // scale of 0.5.
    brush.setTransform(QTransform::fromTranslate(area.x(), area.y()).scale(scale, scale));
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    // The intersection cuts off what a cropped picture has beyond the item; a fitted one gets its
    // round corners at its own edges.
    painter->drawRoundedRect(area.intersected(boundingRect()), m_radius, m_radius);
}

void StoredPicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void StoredPicture::updatePolish()
{
    m_image = {};
    const QSize area = (size() * window()->effectiveDevicePixelRatio()).toSize();
    if (const auto source = openSource(); source && !area.isEmpty()) {
        m_image = readToFit(*source, area, aspectRatioMode());
        // This corrects checkSource() when the header was sound but the rest cannot be decoded.
        // With an empty area nothing is decoded, and the header's verdict stays.
        setHasPicture(!m_image.isNull());
    }
    update();
}

std::unique_ptr<QIODevice> StoredPicture::openSource() const
{
    // When several sources are set, `bytes` goes before `file`, and `file` before `path`.
    const QString file = m_file.isLocalFile() ? m_file.toLocalFile() : PictureUtils::resolvePicturePath(m_path);
    std::unique_ptr<QIODevice> source;
    if (!m_bytes.isEmpty()) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(m_bytes);
        source = std::move(buffer);
    } else if (!file.isEmpty()) {
        source = std::make_unique<QFile>(file);
    }
    return source && source->open(QIODevice::ReadOnly) ? std::move(source) : nullptr;
}

/// Only the header is read, so that bindings know at once whether there is something to show.
void StoredPicture::checkSource()
{
    const auto source = openSource();
    m_pictureSize = source ? uprightSizeOf(*source) : QSize(0, 0);
    emit pictureSizeChanged();
    setHasPicture(!m_pictureSize.isEmpty());
    polish();
}

void StoredPicture::setHasPicture(bool hasPicture)
{
    if (std::exchange(m_hasPicture, hasPicture) != hasPicture)
        emit hasPictureChanged();
}

} // namespace vz
