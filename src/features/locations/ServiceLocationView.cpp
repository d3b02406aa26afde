/*
 * Couples the two panes of the split view by events. initialize() fills the left navigator with
 * the list and the right one with the detail, then listens: a change of location goes to the
 * detail, a stored favourite to the list, and a screen for both panes onto this view's own
 * navigator. The current location is kept in AppData, where showCurrentLocation() reads it.
 */
#include "features/locations/ServiceLocationView.h"

#include "features/locations/Panes.h"
#include "features/locations/list/ServiceLocationListView.h"
#include "session/AppData.h"
#include "shell/Routes.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/ViewNavigator.h"

namespace vz {

void ServiceLocationView::goBack()
{
    AppData::getInstance().setCurrentServiceLocation(nullptr);
    View::goBack();
}

void ServiceLocationView::initialize()
{
    const routes::LocationsStart start = viewData(routes::serviceLocations);
    svn().leftNavigator().replaceAll(
        {routes::serviceLocationList({.viewSavedInspections = start.viewSavedInspections})});
    svn().rightNavigator().replaceAll({routes::serviceLocationDetail(start.location)});

    listen<LoadSLDetails>([this] { showCurrentLocation(); });
    listen<SplitPaneOpened>([this] { selectCurrentLocation(); });
    listen<ReloadLocations>([this] {
        if (auto* list = listPane())
            list->reloadLocations();
    });
    listen<LoadScreen>([this](const LoadScreen& event) {
        // The list may still be open as a pop-up, so it is closed before the new screen covers
        // both panes.
        svn().hideViewNavigatorPopUp();
        push(event.destination);
    });
}

// The detail has just made its location current again, which a reopened inspection may have changed.
void ServiceLocationView::activate()
{
    selectCurrentLocation();
}

void ServiceLocationView::showCurrentLocation()
{
    const auto location = AppData::getInstance().currentServiceLocation();
    setViewData(routes::serviceLocations, {.location = location});
    svn().rightNavigator().activeView()->setViewData(routes::serviceLocationDetail, location);
    // With no location the pop-up is left alone, so that the user can still pick one from it.
    if (location)
        callLater({&svn(), &SplitViewNavigator::hideViewNavigatorPopUp});
}

void ServiceLocationView::selectCurrentLocation()
{
    if (auto* list = listPane())
        list->selectCurrentSL();
}

SplitViewNavigator& ServiceLocationView::svn() const
{
    return part<SplitViewNavigator>("svn");
}

ServiceLocationListView* ServiceLocationView::listPane() const
{
    // Null when the active view on the left is of another type, which is why the callers test it.
    return qobject_cast<ServiceLocationListView*>(svn().leftNavigator().activeView());
}

} // namespace vz
