#pragma once

#include <QQuickItem>

#include <functional>

/// What a user can see and reach in a tree of items.
namespace vz::test {

/// The items at or below `root` that pass `test`: topmost pop-up first, and within one layer in the order declared.
QList<QQuickItem*> findItems(QQuickItem& root, const std::function<bool(const QQuickItem&)>& test);

/// Visible, with a size, and not faded out.
bool isShown(const QQuickItem& item);

/// The text that a label or a text field draws; null for any other item.
QString drawnText(const QQuickItem& item);

/// Scrolls what contains `item` as little as brings it into view.
void scrollIntoView(QQuickItem& item);

/// Why a press at `scenePoint` would not reach `item`; empty if it would.
QString obstacleTo(QQuickItem& item, const QPointF& scenePoint);

} // namespace vz::test
