/*
 * Turns mouse moves into short lines, which it appends to the shown signature in that signature's
 * own units. Each line repaints at once, but the edited signal waits until the stroke ends.
 */
#include "features/inspection/signoff/SignaturePad.h"

#include "platform/records/Conversions.h"

#include <utility>

namespace vz {
namespace {
constexpr double liveLineWidth = 3;
}

SignaturePad::SignaturePad(QQuickItem* parent) : SignatureImage(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    // Keeps an enclosing item that scrolls from taking over the stroke.
    setKeepMouseGrab(true);
}

void SignaturePad::erase()
{
    m_previousPoint.reset();
    setSignature({});
    emit edited();
}

void SignaturePad::mousePressEvent(QMouseEvent* event)
{
    // Only an empty pad takes on the item's size; changing it under existing lines would rescale
    // them.
    if (!hasSignature())
        m_signature.size = size();
    m_previousPoint = pointAt(event->position());
}

void SignaturePad::mouseMoveEvent(QMouseEvent* event)
{
    const auto point = pointAt(event->position());
    const auto previous = std::exchange(m_previousPoint, point);
    // A point outside the area breaks the stroke, and it resumes from the first point back inside.
    // Points that round to the same place, such as 12.31 and 12.34, add no line.
    if (point && previous && *point != *previous)
        addLine({*previous, *point});
}

// Qt reports no ungrab when a pen is lifted.
void SignaturePad::mouseReleaseEvent(QMouseEvent*)
{
    endStroke();
}

void SignaturePad::mouseUngrabEvent()
{
    endStroke();
}

void SignaturePad::endStroke()
{
    m_previousPoint.reset();
    // Release and ungrab may both arrive for one stroke. Clearing the flag here lets only the
    // first signal, and a press without a line signals nothing.
    if (std::exchange(m_hasDrawn, false))
        emit edited();
}

std::optional<QPointF> SignaturePad::pointAt(QPointF position) const
{
    const QPointF point = placement().inverted().map(position);
    if (!QRectF({}, m_signature.size).contains(point))
        return std::nullopt;
    // Finer than this only lengthens the stroke text.
    return QPointF(roundHalfUp(point.x(), 1), roundHalfUp(point.y(), 1));
}

void SignaturePad::addLine(const QLineF& line)
{
    m_signature.lines.append(line);
    m_signature.lineWidth = liveLineWidth;
    m_hasDrawn = true;
    update();
    emit signatureChanged();
}

} // namespace vz
