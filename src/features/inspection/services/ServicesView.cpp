/*
 * Keeps the services list in step with the inspection, and hides or shows the bars around it.
 * Initialization sets up the filter, mark-all and the search before it applies the start place.
 * Scrolling can hide the bars on a phone, while activation, adding details or a scroll by wheel or
 * key brings them back through the same method. The filter, mark-all and search handlers are in
 * ServicesViewTools.cpp.
 */
#include "features/inspection/services/ServicesView.h"

#include "shell/InspectionEvents.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/navigation/Stage.h"

#include <QKeyEvent>
#include <QQuickWindow>

#include <algorithm>

namespace vz {

void ServicesView::scrolled(double from, double to, double bottom)
{
    if (stage().isTablet() || !isActive())
        return;
    // No value means no change is called for, and comparing with the present state avoids repeated
    // signals and dispatches during a drag.
    if (const auto shown = m_scrollHide.scrolled(from, to, bottom); shown && *shown != m_barsShown)
        showBars(*shown);
}

void ServicesView::addDetails()
{
    showBars(true);
    RatedItemsView::addDetails();
}

void ServicesView::goBack()
{
    // The tools close first, so that the question about closing the inspection does not come up
    // over an open panel.
    closeTools();
    dispatch(ConfirmCloseInspection{});
}

void ServicesView::initialize()
{
    // The subscription is kept in a member so that it lasts beyond this method. Each change shows
    // the whole list again.
    m_serviceChanges =
        inspection()->serviceList().observe([this](const ListChange&) { show(inspection()->serviceList()); });
    setUpFilter();
    setUpMarkAll();
    setUpSearch();
    startAt(viewData(routes::services));
    // Not on a change of height, which the soft keyboard of the search can cause.
    if (stage().isTablet())
        connect(this, &QQuickItem::widthChanged, this, &ServicesView::closeTools);
}

void ServicesView::activate()
{
    RatedItemsView::activate();
    showBars(true);
    // A wheel or a key scrolls without the touch that scroll-hide follows, so it brings hidden bars back.
    window()->installEventFilter(this);
}

void ServicesView::deactivate()
{
    // Undoes the installation in activate, so keys and wheel turns in other views no longer reach
    // this one.
    window()->removeEventFilter(this);
}

bool ServicesView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    static constexpr Qt::Key scrollKeys[] = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                             Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    const bool scrolls =
        event->type() == QEvent::Wheel
        || (event->type() == QEvent::KeyPress
            && std::ranges::find(scrollKeys, Qt::Key(static_cast<QKeyEvent*>(event)->key())) != std::end(scrollKeys));
    if (scrolls && !m_barsShown && !stage().isTablet() && isActive())
        showBars(true);
    // The event is only observed. Returning true would swallow it and the list would not scroll.
    return false;
}

void ServicesView::linkRatings(const Ref<ServiceBase>& item)
{
    // The cast is unchecked, so the items of this view must be services.
    passRatingToTrackingItems(static_cast<const Service&>(*item));
}

// Does not compare with the old state, so activate can use it to assert the tab bar again even if
// the flag is already true.
void ServicesView::showBars(bool shown)
{
    m_barsShown = shown;
    emit barsShownChanged();
    shown ? dispatch(ShowTabBar{}) : dispatch(HideTabBar{});
}

void ServicesView::closeTools()
{
    filterPanel().close();
    markAllPanel().close();
    searchDropDown().close();
}

SidePanel& ServicesView::filterPanel() const
{
    return part<SidePanel>("filterPanel");
}

SidePanel& ServicesView::markAllPanel() const
{
    return part<SidePanel>("markAllPanel");
}

PopUp& ServicesView::searchDropDown() const
{
    return part<PopUp>("searchDropDown");
}

QQuickItem& ServicesView::searchInput() const
{
    return part<QQuickItem>("searchInput");
}

} // namespace vz
