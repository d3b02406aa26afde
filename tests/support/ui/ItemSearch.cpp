/*
 * Finds items in a Qt Quick scene and tells whether a press at a point would reach them.
 * findItems() walks the tree and puts matches in open pop-ups first. scrollIntoView() moves the
 * surrounding flickables, and obstacleTo() then names what still stands in the way. The search and
 * the press test both skip rows that a list keeps for reuse.
 */
#include "support/ui/ItemSearch.h"

#include "platform/Literals.h"
#include "ui/navigation/PopUp.h"

#include <QQuickWindow>

#include <algorithm>
#include <ranges>

namespace vz::test {
namespace {

/// A row that its list keeps for reuse still counts as visible, though it is not drawn.
bool isPooledRow(const QQuickItem& item)
{
    // A row's parent is the list's content item, and the parent of that is the list.
    QQuickItem* list = item.parentItem() ? item.parentItem()->parentItem() : nullptr;
    constexpr int rowLayer = 1;
    if (!list || !list->property("reuseItems").toBool() || item.z() != rowLayer)
        return false;
    // The list is asked which row it has at the centre of this one. A pooled row gets another row
    // or null as the answer. Header and footer are not rows, so they are ruled out separately.
    QQuickItem* row = nullptr;
    QMetaObject::invokeMethod(list, "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(qreal, item.x() + item.width() / 2),
                              Q_ARG(qreal, item.y() + item.height() / 2));
    return row != &item && list->property("headerItem").value<QQuickItem*>() != &item
           && list->property("footerItem").value<QQuickItem*>() != &item;
}

void collect(QQuickItem& item, const std::function<bool(const QQuickItem&)>& test, QList<QQuickItem*>& found,
             qsizetype& position)
{
    if (isPooledRow(item))
        return;
    // Matches from here on go to the front. With A and B found, a match C in the pop-up gives C,
    // A, B, and a later match D gives C, D, A, B, since the position is shared by the whole walk.
    if (qobject_cast<PopUp*>(&item) && item.isVisible())
        position = 0;
    if (test(item))
        found.insert(position++, &item);
    for (QQuickItem* child : item.childItems())
        collect(*child, test, found, position);
}

/// The topmost item under the point that takes presses.
QQuickItem* receiverAt(QQuickItem& item, const QPointF& scenePoint)
{
    // A point outside ends the search only for a clipping item; children of other items may reach
    // beyond their parent.
    const bool isInside = item.contains(item.mapFromScene(scenePoint));
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isInside) || isPooledRow(item))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Siblings of equal z keep their order, and the later one is drawn on top. With z values 0, 1,
    // 0 for a, b, c, the reversed loop tries b, c, a.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (QQuickItem* child : children | std::views::reverse) {
        if (QQuickItem* receiver = receiverAt(*child, scenePoint))
            return receiver;
    }
    // A Text claims the left button for its links and lets every other press through.
    return isInside && item.acceptedMouseButtons() != Qt::NoButton && !item.inherits("QQuickText") ? &item : nullptr;
}

bool isClippedAt(const QQuickItem& item, const QPointF& scenePoint)
{
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        if (each->clip() && !each->contains(each->mapFromScene(scenePoint)))
            return true;
    }
    return !QRectF({}, item.window()->size()).contains(scenePoint);
}

bool answersFor(const QQuickItem& receiver, const QQuickItem& item)
{
    // A MouseArea stands for its parent: a press on a button's area then also answers for the
    // label beside it in the button.
    const QQuickItem* area = receiver.inherits("QQuickMouseArea") ? receiver.parentItem() : &receiver;
    return &receiver == &item || area == &item || area->isAncestorOf(&item) || item.isAncestorOf(&receiver);
}

void scrollAlong(QQuickItem& flickable, const char* position, double start, double end, double extent)
{
    // A start before the view scrolls back to it. Otherwise the shift is just enough to show the
    // end: 250 to 300 in an extent of 200 gives 100. An item of 50 to 400 would need 200, but is
    // held at 50 so that its start stays in view.
    const double shift = start < 0 ? start : std::clamp(end - extent, 0.0, start);
    if (shift != 0)
        flickable.setProperty(position, flickable.property(position).toDouble() + shift);
}

} // namespace

QList<QQuickItem*> findItems(QQuickItem& root, const std::function<bool(const QQuickItem&)>& test)
{
    QList<QQuickItem*> found;
    qsizetype position = 0;
    collect(root, test, found, position);
    return found;
}

bool isShown(const QQuickItem& item)
{
    for (const QQuickItem* each = &item; each; each = each->parentItem()) {
        // Opacity is not passed down to the children's own property, so the ancestors have to be
        // checked one by one.
        if (each->opacity() == 0 || (each->clip() && each->size().isEmpty()))
            return false;
    }
    return item.isVisible() && !item.size().isEmpty();
}

QString drawnText(const QQuickItem& item)
{
    const bool drawsText =
        item.inherits("QQuickText") || item.inherits("QQuickTextInput") || item.inherits("QQuickTextEdit");
    return drawsText ? item.property("text").toString() : QString();
}

void scrollIntoView(QQuickItem& item)
{
    // Goes from the innermost flickable outwards and maps the item anew each time, since the inner
    // scrolling has moved it.
    for (QQuickItem* each = item.parentItem(); each; each = each->parentItem()) {
        if (!each->inherits("QQuickFlickable") || !each->property("interactive").toBool())
            continue;
        const QRectF area = each->mapRectFromItem(&item, QRectF({}, item.size()));
        scrollAlong(*each, "contentY", area.top(), area.bottom(), each->height());
        if (each->property("contentWidth").toDouble() > each->width())
            scrollAlong(*each, "contentX", area.left(), area.right(), each->width());
    }
}

QString obstacleTo(QQuickItem& item, const QPointF& scenePoint)
{
    if (!isShown(item) || isClippedAt(item, scenePoint))
        return u"hidden"_s;
    if (!item.isEnabled())
        return u"disabled"_s;
    // With no receiver at the point, nothing covers the item, and the result is empty as for a
    // free one.
    const QQuickItem* receiver = receiverAt(*item.window()->contentItem(), scenePoint);
    if (receiver && !answersFor(*receiver, item))
        return u"covered by %1 \"%2\""_s.arg(QLatin1String(receiver->metaObject()->className()),
                                             receiver->objectName());
    return {};
}

} // namespace vz::test
