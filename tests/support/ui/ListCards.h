#pragma once

#include "support/ui/UiDriver.h"

#include <QQuickItem>

namespace vz::test {

/// Whether the rows of a list stand in one card down its middle, as tablets show lists of facts, rather than across
/// its whole width.
inline bool showsRowsInACard(UiDriver& ui, QQuickItem& list)
{
    const QList<QQuickItem*> cards = ui.findAll("listCard", &list);
    if (cards.size() != 1)
        return false;
    const QRectF card = cards.first()->mapRectToScene(cards.first()->boundingRect());
    if (card.width() >= list.width())
        return false;
    int rows = 0;
    for (const QQuickItem* row : list.property("contentItem").value<QQuickItem*>()->childItems()) {
        if (row == cards.first() || !row->isVisible() || row->height() <= 0)
            continue;
        const QRectF shown = row->mapRectToScene(row->boundingRect());
        if (shown.left() < card.left() || shown.right() > card.right() || shown.top() < card.top())
            return false;
        ++rows;
    }
    return rows > 0;
}

/// Whether the card's rounded top, above its first row, shows in that row's colour rather than as a band of its own.
inline bool cardTopTakesTheColourOfItsFirstRow(UiDriver& ui, QQuickItem& list)
{
    const QQuickItem& card = ui.find("listCard", &list);
    const QRectF shape = card.mapRectToScene(card.boundingRect());
    const qreal radius = card.property("radius").toReal();
    const QImage shown = ui.grab();
    const int x = int(shape.center().x());
    return shown.pixel(x, int(shape.top() + radius / 2)) == shown.pixel(x, int(shape.top() + radius + 2));
}

} // namespace vz::test
