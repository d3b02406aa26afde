#include "ui/kit/forms/FocusFollower.h"

#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"

#include <QGuiApplication>
#include <QInputMethod>

#include <algorithm>

namespace vz {
namespace {

constexpr double margin = 16;

} // namespace

void FocusFollower::reveal(QQuickItem* item)
{
    if (item)
        scrollTo(item->mapRectToItem(m_flickable, QRectF({}, item->size())));
}

void FocusFollower::componentComplete()
{
    QQuickItem::componentComplete();
    connect(&Stage::of(this), &QQuickWindow::activeFocusItemChanged, this, &FocusFollower::watchFocus);
    connect(m_flickable, &QQuickItem::heightChanged, this, &FocusFollower::follow);
    connect(m_flickable, SIGNAL(contentHeightChanged()), this, SLOT(follow()));
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this, &FocusFollower::follow);
}

void FocusFollower::updatePolish()
{
    QQuickItem* editor = focusedEditor(*window());
    if (!editor || !m_flickable->isAncestorOf(editor))
        return;
    const bool fits = editor->height() + 2 * margin <= visibleHeight();
    scrollTo(editor->mapRectToItem(m_flickable,
                                   fits ? QRectF({}, editor->size()) : editor->property("cursorRectangle").toRectF()));
}

void FocusFollower::watchFocus()
{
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
    const double distance = std::min(std::max(0.0, area.bottom() + margin - height), area.top() - margin);
    const double limit = std::max(0.0, m_flickable->property("contentHeight").toDouble() - height);
    m_flickable->setProperty("contentY",
                             std::clamp(m_flickable->property("contentY").toDouble() + distance, 0.0, limit));
}

} // namespace vz
