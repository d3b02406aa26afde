#include "features/inspection/services/ServicesView.h"

#include "shell/InspectionEvents.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/navigation/Stage.h"

namespace vz {

void ServicesView::scrolled(double from, double to, double bottom)
{
    if (stage().isTablet() || !isActive())
        return;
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
    closeTools();
    dispatch(ConfirmCloseInspection{});
}

void ServicesView::initialize()
{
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
}

void ServicesView::linkRatings(const Ref<ServiceBase>& item)
{
    passRatingToTrackingItems(static_cast<const Service&>(*item));
}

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
