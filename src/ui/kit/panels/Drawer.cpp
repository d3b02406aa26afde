/*
 * Opens the panel beside the stage's navigator and moves the navigator itself aside. show() sets
 * up an opening and is shared by openDrawer() and by drags; Slide then reports positions to
 * moveScreen() and its arrival to finishOpening() or finishClosing(). putAway() undoes what show()
 * did, and destroyDrawer() reaches it without waiting for the slide. m_screen doubles as the open
 * state, so it is set and cleared together with the parent item and the stage's current drawer.
 */
#include "ui/kit/panels/Drawer.h"

#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/navigation/ViewNavigator.h"

#include <algorithm>
#include <cmath>

namespace vz {

Drawer::Drawer(QQuickItem* parent) : AbstractDrawer(parent)
{
    setVisible(false);
    connect(this, &Drawer::extentChanged, this, [this] { m_slide.setDistance(openPosition()); });
    connect(&m_slide, &Slide::moved, this, &Drawer::moveScreen);
    connect(&m_slide, &Slide::arrived, this, [this](bool isOpen) { isOpen ? finishOpening() : finishClosing(); });
}

Drawer::~Drawer()
{
    // Child items outlive this part of the object, since QObject deletes them later. A signal from
    // one of them would then run follow() or letGo() on members that are gone.
    for (const DragArea* area : findChildren<DragArea*>(Qt::FindDirectChildrenOnly))
        area->disconnect(this);
    if (m_screen)
        m_screen->setX(0);
    // Whoever waits is still answered, but not from the middle of a destruction.
    for (Callback<>& callback : m_onceClosed)
        callLater(std::move(callback));
}

void Drawer::openDrawer()
{
    show();
    m_slide.open();
}

void Drawer::closeDrawer()
{
    if (!isOpen())
        return;
    // The finger loses its hold: further moves must pass startsDrag() again, and a release no
    // longer settles the slide.
    m_isDragging = false;
    m_slide.close();
}

void Drawer::destroyDrawer()
{
    if (!isOpen())
        return;
    putAway();
    for (Callback<>& callback : std::exchange(m_onceClosed, {}))
        callLater(std::move(callback));
}

void Drawer::onceClosed(Callback<> callback)
{
    if (isOpen())
        m_onceClosed.push_back(std::move(callback));
    else
        callback();
}

void Drawer::setAnimationDuration(int milliseconds)
{
    m_slide.setDuration(milliseconds);
    emit settingsChanged();
}

void Drawer::componentComplete()
{
    AbstractDrawer::componentComplete();
    listenTo(*m_edge);
    listenTo(*m_cover);
    m_view = View::of(this);
    emit viewChanged();
    if (!m_view)
        return;
    connect(m_view, &View::activeChanged, this, [this] {
        if (!m_view->isActive())
            closeDrawer();
    });
}

double Drawer::openPosition() const
{
    // Points win over percent, and neither exceeds the panel. With a panel of 300, a distance of
    // 400 gives 300, and 80 percent gives 240.
    if (m_openDistance > 0)
        return std::min(m_openDistance, m_panelWidth);
    const bool hasPercent = m_percentOpenDistance > 0 && m_percentOpenDistance <= 100;
    return hasPercent ? m_panelWidth * m_percentOpenDistance / 100 : m_panelWidth;
}

void Drawer::moveScreen()
{
    if (m_screen)
        m_screen->setX(direction() * std::round(offset()));
    emit offsetChanged();
}

void Drawer::show()
{
    if (isOpen())
        return;
    Stage& stage = Stage::of(this);
    finishTyping(stage);
    if (auto* other = qobject_cast<Drawer*>(stage.currentDrawer()))
        other->finishClosing(); // There is only one screen to move.

    // Read before the parent changes, because putAway() returns the panel there and owner()
    // answers with it meanwhile. As a sibling of the screen, the panel does not move along with
    // it.
    m_home = parentItem();
    m_screen = &stage.navigator();
    setParentItem(m_screen->parentItem());
    stackAfter(m_screen);
    setPosition({});
    setVisible(true);
    stage.setCurrentDrawer(this);
    emit aboutToOpen();
    emit isOpenChanged();
}

void Drawer::putAway()
{
    Stage& stage = Stage::of(this);
    finishTyping(stage);
    m_isDragging = false;
    m_hasReportedOpen = false;
    // Comes before m_screen is cleared, as moveScreen() can shift the screen only while that is
    // set.
    m_slide.reset();
    setVisible(false);
    setParentItem(m_home);
    m_screen = nullptr;
    stage.setCurrentDrawer(nullptr);
    emit isOpenChanged();
}

void Drawer::finishOpening()
{
    // A drag that is let go can settle at the open end again within the same opening; the flag,
    // cleared in putAway(), keeps that from being reported twice.
    if (!std::exchange(m_hasReportedOpen, true))
        emit drawerOpen();
}

void Drawer::finishClosing()
{
    putAway();
    // Taken out before the signal, so a handler that opens the drawer again and waits for it adds
    // to a fresh list.
    const auto waiting = std::exchange(m_onceClosed, {});
    emit drawerClosed();
    for (const Callback<>& callback : waiting)
        callback();
}

void Drawer::listenTo(DragArea& area)
{
    connect(&area, &DragArea::pressed, this, [this] { Stage::of(this).closeAllPopUps(); });
    connect(&area, &DragArea::moved, this, [this, &area](double deltaX) { follow(area, deltaX); });
    connect(&area, &DragArea::released, this, [this, &area](DragArea::Ending ending) { letGo(area, ending); });
}

bool Drawer::startsDrag(const DragArea& area, double opening) const
{
    if (&area == m_edge)
        return opening > 0 && !Stage::of(this).currentDrawer();
    // From the left, the screen follows only once the finger has reached its edge.
    return m_slidesInside && opening < 0 && (m_opensFromRight || area.scenePosition().x() <= m_slide.distance());
}

void Drawer::follow(DragArea& area, double deltaX)
{
    // Positive means further open on either side: from the right, a finger that moves by -10 opens
    // by 10.
    const double opening = direction() * deltaX;
    if (!m_isDragging && !startsDrag(area, opening))
        return;
    area.claim();
    show();
    m_isDragging = true;
    m_slide.dragBy(opening);
}

void Drawer::letGo(const DragArea& area, DragArea::Ending ending)
{
    const bool wasDragging = std::exchange(m_isDragging, false);
    // A drag that startsDrag() turned down moved nothing, so on the cover it counts as a tap.
    const bool isTap = ending == DragArea::Ending::Tap || (ending == DragArea::Ending::Drag && !wasDragging);
    if (&area == m_cover && isTap && m_closesOnTap)
        closeDrawer();
    else if (wasDragging)
        m_slide.settle();
}

} // namespace vz
