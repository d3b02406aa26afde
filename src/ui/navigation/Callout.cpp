/*
 * Works out where a pop-up's body and arrow go. Opening, a new size and a new wish all request a
 * polish, and updatePolish() then maps the owner into the callout's coordinates, calls place() and
 * announces the result. place() itself depends on nothing but its arguments: it chooses a side,
 * fits the body into the room there and slides the arrow along the body's edge.
 */
#include "ui/navigation/Callout.h"

#include <algorithm>
#include <cmath>

namespace vz {
namespace {

using Side = Callout::Side;
constexpr double margin = 8;

bool isVertical(Side side)
{
    return side == Side::Below || side == Side::Above;
}

/// The part of `bounds` that a body on that side of the anchor may take.
QRectF roomOn(Side side, const QRectF& anchor, const QSizeF& bounds)
{
    QRectF room = QRectF({}, bounds).adjusted(margin, margin, -margin, -margin);
    const double gap = Callout::arrowSize().height();
    if (side == Side::Below)
        room.setTop(anchor.bottom() + gap);
    else if (side == Side::Above)
        room.setBottom(anchor.top() - gap);
    else if (side == Side::After)
        room.setLeft(anchor.right() + gap);
    else
        room.setRight(anchor.left() - gap);
    return room;
}

Side chooseSide(const QRectF& anchor, const QSizeF& body, const QSizeF& bounds, Side preferred)
{
    for (const Side side : {preferred, Side::Below, Side::Above, Side::After, Side::Before}) {
        const QRectF room = roomOn(side, anchor, bounds);
        // Only the direction away from the anchor decides; in the other one, place() shrinks the
        // body if need be.
        if (isVertical(side) ? room.height() >= body.height() : room.width() >= body.width())
            return side;
    }
    // Nothing fits, so the half of the bounds with more space is taken.
    return anchor.center().y() <= bounds.height() / 2 ? Side::Below : Side::Above;
}

QPointF keptWithin(const QPointF& point, const QRectF& area)
{
    // If the area is inverted, its left or top edge wins.
    return {std::round(qMax(area.left(), qMin(point.x(), area.right()))),
            std::round(qMax(area.top(), qMin(point.y(), area.bottom())))};
}

} // namespace

Callout::Callout(QQuickItem* parent) : PopUp(parent)
{
    // polish() only schedules the work, so several changes before a frame share one placement.
    connect(this, &PopUp::aboutToOpen, this, &QQuickItem::polish);
    connect(this, &Callout::wishChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::heightChanged, this, &QQuickItem::polish);
}

Callout::Placement Callout::place(const QRectF& anchor, const QSizeF& body, const QSizeF& bounds, Side preferred)
{
    const Side side = chooseSide(anchor, body, bounds, preferred);
    const QRectF room = roomOn(side, anchor, bounds);
    // The room has a negative size if the anchor leaves no space on that side; the body then
    // shrinks to nothing instead of turning inside out.
    QRectF rect({}, body.boundedTo(room.size()).expandedTo({0, 0}));
    rect.moveCenter(anchor.center());
    // The area is that of the top left corner. A body 200 wide, centred on x = 40, would start at
    // -60 and is moved to the margin at 8.
    rect.moveTopLeft(keptWithin(rect.topLeft(), room.adjusted(0, 0, -rect.width(), -rect.height())));

    // Keeps the whole arrow off the corners: half its width of 26, plus 2, makes 15.
    const double inset = arrowSize().width() / 2 + 2;
    const QRectF edge = isVertical(side) ? rect.adjusted(inset, 0, -inset, 0) : rect.adjusted(0, inset, 0, -inset);
    return {rect, side, keptWithin(anchor.center(), edge)};
}

void Callout::updatePolish()
{
    if (!isOpen() || !owner())
        return;
    m_placement = place(mapRectFromItem(owner(), owner()->boundingRect()), m_bodySize, size(), m_preferredSide);
    emit placed();
}

} // namespace vz
