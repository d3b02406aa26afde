/*
 * Holds a signature and paints it scaled and centred, with a repaint and a signal at each
 * replacement. Painting and the pad derived from this class share one transform.
 */
#include "features/inspection/signoff/SignatureImage.h"

#include <QPainter>

#include <algorithm>

namespace vz {

void SignatureImage::setSignature(SignatureDrawing signature)
{
    m_signature = std::move(signature);
    update();
    emit signatureChanged();
}

QString SignatureImage::signaturePaths() const
{
    return hasSignature() ? m_signature.toStrokeText() : QString();
}

void SignatureImage::paint(QPainter* painter)
{
    constexpr double thinnestShown = 1.5;
    const QTransform transform = placement();
    // The pen is scaled too, so the minimum is divided by the scale: at 0.25 it is 6 units, which
    // shows as 1.5.
    const double lineWidth = std::max(m_signature.lineWidth, thinnestShown / transform.m11());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setTransform(transform, true);
    painter->setPen(QPen(Qt::black, lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawLines(m_signature.linesWithin(transform.inverted().mapRect(boundingRect())));
}

QTransform SignatureImage::placement() const
{
    const QSizeF area = m_signature.size;
    // The identity avoids a division by zero and can still be inverted.
    if (area.isEmpty() || size().isEmpty())
        return {};
    // A 200 by 100 signature in a 400 by 400 item gets scale 2 and a margin of 100 above and
    // below.
    const double scale = std::min(width() / area.width(), height() / area.height());
    const QSizeF margin = (size() - area * scale) / 2;
    return QTransform::fromTranslate(margin.width(), margin.height()).scale(scale, scale);
}

} // namespace vz
