/*
 * Turns mouse and touch events into one gesture: pressed, then moved for each step, then released
 * with the way it ended. A press on the area itself starts with Grip::Own; one on a child is only
 * watched through the event filter, with Grip::Child, until claim() takes it over. Both routes
 * share begin(), follow() and end().
 */
#include "ui/kit/DragArea.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <cmath>

namespace vz {

DragArea::DragArea(QQuickItem* parent) : QQuickItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setFiltersChildMouseEvents(true);
}

bool DragArea::hasMovedSideways() const
{
    const QPointF travel = m_position - m_start;
    return m_hasTravelled && std::abs(travel.x()) > std::abs(travel.y());
}

void DragArea::claim()
{
    // Must be set before grabMouse(). Taking the grab sends the child an UngrabMouse event while
    // the grip is still Child, and the filter would end the gesture as Lost if keepMouseGrab()
    // were false.
    setKeepMouseGrab(true);
    setKeepTouchGrab(true);
    if (m_grip != Grip::Child)
        return;
    grabMouse();
    setGrip(Grip::Own);
}

bool DragArea::childMouseEventFilter(QQuickItem* child, QEvent* event)
{
    if (child->inherits("QQuickText"))
        return false; // It is offered every press for its links, and passes it on.
    // What Qt makes of a touch has the type of a mouse event, but not its class.
    if (event->type() == QEvent::MouseButtonPress) {
        begin(*static_cast<QSinglePointEvent*>(event), Grip::Child);
    } else if (m_grip == Grip::Child && event->type() == QEvent::MouseMove && !child->keepMouseGrab()) {
        follow(*static_cast<QSinglePointEvent*>(event));
        // True only if a receiver of moved() has just called claim(); the child then does not get
        // this move.
        return m_grip == Grip::Own;
    } else if (m_grip == Grip::Child && event->type() == QEvent::MouseButtonRelease) {
        end(m_hasTravelled ? Ending::Drag : Ending::ChildTap);
    } else if (m_grip == Grip::Child && event->type() == QEvent::UngrabMouse && !keepMouseGrab()) {
        end(Ending::Lost);
    }
    return false;
}

void DragArea::mousePressEvent(QMouseEvent* event)
{
    begin(*event, Grip::Own);
}

void DragArea::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept(); // Otherwise a touch that quickly follows another is taken from us.
}

void DragArea::mouseMoveEvent(QMouseEvent* event)
{
    follow(*event);
}

void DragArea::follow(const QSinglePointEvent& event)
{
    const double deltaX = event.scenePosition().x() - m_position.x();
    m_position = event.scenePosition();
    // Once set it stays set, so a finger that returns to its start still ends in a Drag. The
    // distance adds both axes: 6 across and 5 down count as 11.
    m_hasTravelled |= (m_position - m_start).manhattanLength() >= QGuiApplication::styleHints()->startDragDistance();
    if (m_grip != Grip::None)
        emit moved(deltaX);
}

void DragArea::mouseReleaseEvent(QMouseEvent*)
{
    end(m_hasTravelled ? Ending::Drag : Ending::Tap);
}

void DragArea::mouseUngrabEvent()
{
    end(Ending::Lost);
}

void DragArea::begin(const QSinglePointEvent& event, Grip grip)
{
    m_start = m_position = event.scenePosition();
    m_hasTravelled = false;
    setGrip(grip);
    emit pressed();
}

void DragArea::end(Ending ending)
{
    // An ungrab that follows a release finds no grip, so released() is emitted once per gesture.
    if (m_grip == Grip::None)
        return;
    setKeepMouseGrab(false);
    setKeepTouchGrab(false);
    setGrip(Grip::None);
    emit released(ending);
}

void DragArea::setGrip(Grip grip)
{
    m_grip = grip;
    emit downChanged();
}

} // namespace vz
