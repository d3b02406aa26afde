/*
 * Scrolls a Flickable so that its focused input stays clear of the edges and of the soft keyboard.
 * Changes of focus, cursor, size or keyboard only request a polish, and updatePolish() then
 * scrolls once for however many came before it. Callers can also reveal an item directly; both
 * paths end in scrollTo().
 */
#include "ui/kit/forms/FocusFollower.h"

#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace vz {
namespace {

constexpr double margin = 16;

/// The shown item with a set `missing` mark that is highest in `flickable`, among `item` and its descendants.
QQuickItem* highestMissing(QQuickItem& item, QQuickItem& flickable, QQuickItem* highest)
{
    // The children of a hidden item are hidden too, so the whole branch can be skipped.
    if (!item.isVisible())
        return highest;
    if (item.property("missing").toBool()) {
        const auto top = [&flickable](QQuickItem& marked) { return marked.mapToItem(&flickable, {}).y(); };
        // The strict comparison keeps the one found earlier when two stand equally high. The
        // search does not go below a marked item.
        return !highest || top(item) < top(*highest) ? &item : highest;
    }
    for (QQuickItem* child : item.childItems())
        highest = highestMissing(*child, flickable, highest);
    return highest;
}

} // namespace

FocusFollower& FocusFollower::of(QQuickItem& form)
{
    auto* follower = form.findChild<FocusFollower*>(QString(), Qt::FindDirectChildrenOnly);
    if (!follower)
        qFatal("%s keeps no input in view", qPrintable(form.objectName()));
    return *follower;
}

void FocusFollower::reveal(QQuickItem* item)
{
    if (item)
        scrollTo(item->mapRectToItem(m_flickable, QRectF({}, item->size())));
}

void FocusFollower::revealFirstMissing()
{
    auto* content = m_flickable->property("contentItem").value<QQuickItem*>();
    if (content)
        reveal(highestMissing(*content, *m_flickable, nullptr));
}

void FocusFollower::componentComplete()
{
    QQuickItem::componentComplete();
    connect(&Stage::of(this), &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::watchFocus);
    connect(m_flickable, &QQuickItem::heightChanged, this, &FocusFollower::follow);
    // QQuickItem does not declare this signal, so it is looked up by name at run time; follow()
    // has to stay a slot for that.
    connect(m_flickable, SIGNAL(contentHeightChanged()), this, SLOT(follow()));
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, &FocusFollower::follow);
}

void FocusFollower::updatePolish()
{
    QQuickItem* editor = focusedEditor(*window());
    if (!editor || !m_flickable->isAncestorOf(editor))
        return;
    // An editor too tall for the view is followed by its cursor instead: with 300 visible, one of
    // 280 needs 280 + 32 = 312 and does not fit.
    const bool fits = editor->height() + 2 * margin <= visibleHeight();
    scrollTo(editor->mapRectToItem(m_flickable,
                                   fits ? QRectF({}, editor->size()) : editor->property("cursorRectangle").toRectF()));
}

void FocusFollower::watchFocus()
{
    // Otherwise an input that has lost the focus would go on requesting scrolls when its cursor
    // moves.
    disconnect(m_cursorWatch);
    QQuickItem* editor = window() ? focusedEditor(*window()) : nullptr;
    if (!editor || !m_flickable->isAncestorOf(editor))
        return;
    m_cursorWatch = connect(editor, SIGNAL(cursorPositionChanged()), this, SLOT(follow()));
    follow();
}

double FocusFollower::visibleHeight() const
{
    const QRectF keyboard = QGuiApplication::inputMethod()->keyboardRectangle();
    if (keyboard.isEmpty())
        return m_flickable->height();
    return std::min(m_flickable->height(), m_flickable->mapFromScene(keyboard.topLeft()).y());
}

void FocusFollower::scrollTo(const QRectF& area)
{
    const double height = visibleHeight();
    // The first term lifts the bottom edge into view, and the second caps the move so that the top
    // is not pushed out. With 300 visible, an area from 320 to 360 moves by 76, one from 50 to 450
    // by only 34, and one from -40 to 0 by -56.
    const double distance = std::min(std::max(0.0, area.bottom() + margin - height), area.top() - margin);
    const double limit = std::max(0.0, m_flickable->property("contentHeight").toDouble() - height);
    m_flickable->setProperty("contentY",
                             std::clamp(m_flickable->property("contentY").toDouble() + distance, 0.0, limit));
}

} // namespace vz
