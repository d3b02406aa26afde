/*
 * Hands each request to the callout on a tablet and to the drawer otherwise, asking the stage anew
 * every time. Both parts are connected once the component is complete, so openings and closings
 * that they start themselves, such as by a drag, are reported too.
 */
#include "ui/kit/panels/SidePanel.h"

#include "ui/navigation/Stage.h"

namespace vz {

void SidePanel::open(QQuickItem* anchor)
{
    usesCallout() ? m_callout->open(anchor ? anchor : m_anchor) : m_drawer->openDrawer();
}

void SidePanel::close()
{
    usesCallout() ? m_callout->close() : m_drawer->closeDrawer();
}

void SidePanel::onceClosed(Callback<> callback)
{
    usesCallout() ? m_callout->onceClosed(std::move(callback)) : m_drawer->onceClosed(std::move(callback));
}

void SidePanel::componentComplete()
{
    QQuickItem::componentComplete();
    connect(m_drawer, &Drawer::aboutToOpen, this, [this] { setOpen(true); });
    connect(m_drawer, &Drawer::drawerOpen, this, &SidePanel::opened);
    connect(m_drawer, &Drawer::drawerClosed, this, [this] { setOpen(false); });
    connect(m_callout, &PopUp::aboutToOpen, this, [this] { setOpen(true); });
    connect(m_callout, &PopUp::opened, this, &SidePanel::opened);
    connect(m_callout, &PopUp::closed, this, [this] { setOpen(false); });
}

bool SidePanel::usesCallout() const
{
    return Stage::of(this).isTablet();
}

void SidePanel::setOpen(bool open)
{
    // Set before the signals, so their handlers already read the new state.
    m_isOpen = open;
    emit isOpenChanged();
    open ? emit aboutToOpen() : emit closed();
}

} // namespace vz
