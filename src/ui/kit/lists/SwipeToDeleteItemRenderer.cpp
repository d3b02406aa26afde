/*
 * Turns sideways drags on a list row into movement of a Slide, which holds the offset and reports
 * when it has arrived open or closed. A gesture runs from pressed through follow() to letGo(), and
 * it is ignored throughout if the list was moving when it began. When the list starts to move, an
 * uncovered drawer closes.
 */
#include "ui/kit/lists/SwipeToDeleteItemRenderer.h"

namespace vz {

SwipeToDeleteItemRenderer::SwipeToDeleteItemRenderer(QQuickItem* parent) : DragArea(parent)
{
    m_slide.setDistance(60);
    m_slide.setDuration(250);
    m_slide.setClosesFromClosedInFull(true);
    connect(&m_slide, &Slide::moved, this, &SwipeToDeleteItemRenderer::offsetChanged);
    connect(&m_slide, &Slide::arrived, this, [this](bool isOpen) {
        setSwipe(isOpen, false);
        isOpen ? emit drawerOpen() : emit drawerClosed();
    });
    connect(this, &DragArea::pressed, this, [this] { m_isPressIgnored = !m_isListAtRest; });
    connect(this, &DragArea::moved, this, &SwipeToDeleteItemRenderer::follow);
    connect(this, &DragArea::released, this, &SwipeToDeleteItemRenderer::letGo);
    connect(this, &SwipeToDeleteItemRenderer::listAtRestChanged, this, [this] {
        if (!m_isListAtRest)
            closeDrawer();
    });
}

void SwipeToDeleteItemRenderer::openDrawer()
{
    m_slide.open();
}

void SwipeToDeleteItemRenderer::closeDrawer()
{
    // The offset is checked as well, because a row that is still sliding open is not yet marked as
    // open.
    if (m_isOpen || offset() > 0)
        m_slide.close();
}

void SwipeToDeleteItemRenderer::recycle()
{
    // A press still held was meant for the former item, so its remaining moves and its release are
    // dropped.
    m_isPressIgnored = true;
    m_slide.reset();
    setSwipe(false, false);
}

bool SwipeToDeleteItemRenderer::startsDrag(double deltaX) const
{
    // An open row can only be dragged back to the left, and only by the part beyond the uncovered
    // strip: with a distance of 60, a finger at 75 may start a drag, one at 40 may not.
    if (m_isOpen)
        return deltaX < 0 && mapFromScene(scenePosition()).x() >= openPosition();
    return m_isSwipeEnabled && (deltaX > 1 || (deltaX > 0 && hasMovedSideways()));
}

void SwipeToDeleteItemRenderer::follow(double deltaX)
{
    if (m_isPressIgnored || !m_isListAtRest || !(m_isDragging || startsDrag(deltaX)))
        return;
    if (!m_isDragging) {
        setSwipe(m_isOpen, true);
        if (!m_isOpen)
            emit itemInteraction();
    }
    m_slide.dragBy(deltaX);
    // Until the direction is plain, the list may still turn the gesture into a scroll.
    if (hasMovedSideways())
        claim();
}

void SwipeToDeleteItemRenderer::letGo(Ending ending)
{
    if (m_isPressIgnored)
        return;
    if (m_isDragging) {
        // Only the drag ends here. m_isOpen keeps its old value until the slide reports its
        // arrival.
        setSwipe(m_isOpen, false);
        ending == Ending::Lost ? m_slide.close() : m_slide.settle();
    }
    if (ending == Ending::Tap)
        m_isOpen ? closeDrawer() : emit itemSelected();
}

void SwipeToDeleteItemRenderer::setSwipe(bool isOpen, bool isDragging)
{
    m_isOpen = isOpen;
    m_isDragging = isDragging;
    emit swipeChanged();
}

} // namespace vz
