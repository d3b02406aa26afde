#include "features/locations/list/ServiceLocationListView.h"

#include "features/locations/Panes.h"
#include "features/locations/inspections/InspectionsTab.h"
#include "model/locations/ServiceLocation.h"
#include "model/people/CurrentUser.h"
#include "platform/Literals.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"
#include "store/ServiceLocationDAO.h"
#include "ui/kit/dialogs/LoadingDialog.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/Stage.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

/// Null for a location that the person has not downloaded.
Ref<ServiceLocation> loadLocation(const QString& serviceLocationID, const QString& personID)
{
    const auto location = ServiceLocationDAO().loadServiceLocation(serviceLocationID, personID);
    return location->id().isEmpty() ? nullptr : location;
}

} // namespace

bool ServiceLocationListView::isHomeView()
{
    return !liesAboveDashboard();
}

bool ServiceLocationListView::showsBackButton() const
{
    return !isHomeView() && !stage().screenFacts().isPortraitTablet();
}

void ServiceLocationListView::reloadLocations()
{
    showStoredLocations();
}

void ServiceLocationListView::selectCurrentSL()
{
    const auto location = AppData::getInstance().currentServiceLocation();
    m_serviceLocations.select(location && stage().isTablet() ? location->id() : QString());
}

void ServiceLocationListView::refresh()
{
    m_fetch.start(AppData::getInstance().currentUser());
}

void ServiceLocationListView::pick(int index)
{
    if (!m_serviceLocations.holds(index))
        return;
    const auto location = loadLocation(m_serviceLocations.at(index).id, m_personID);
    m_serviceLocations.select({});
    callLater({this, &ServiceLocationListView::endSearch});
    if (!location)
        return showToast(this, Texts::get(u"air.error.LocationNotDownloaded"_s));

    AppData::getInstance().setCurrentServiceLocation(location);
    if (!stage().isTablet())
        return push(routes::serviceLocationDetail(location));
    dispatch(LoadSLDetails{});
    selectCurrentSL(); // The detail pane shows it now: mark it, as the inbox marks its work order.
}

void ServiceLocationListView::showLocations()
{
    endSearch();
    selectCurrentSL();
}

void ServiceLocationListView::showInspections()
{
    setMode(Mode::Inspections);
    m_serviceLocations.setSearchText({});
    part<InspectionsTab>("inspectionsTab").readLists();
}

void ServiceLocationListView::startSearch()
{
    setMode(Mode::Search);
}

void ServiceLocationListView::endSearch()
{
    m_serviceLocations.setSearchText({});
    setMode(Mode::Download);
}

void ServiceLocationListView::endEmptySearch()
{
    if (m_mode == Mode::Search && m_serviceLocations.searchText().isEmpty())
        setMode(Mode::Download);
}

void ServiceLocationListView::logOut()
{
    if (auto* split = SplitViewNavigator::of(this))
        split->hideViewNavigatorPopUp();
    app().logOut();
}

void ServiceLocationListView::goBack()
{
    AppData::getInstance().setCurrentServiceLocation(nullptr);
    View::goBack();
}

// While the busy dialog is open, the back key only closes it: the user means the wait, not the list.
void ServiceLocationListView::handleBackKey()
{
    bool hasClosedWait = false;
    for (PopUp* popUp : stage().openPopUps()) {
        if (qobject_cast<LoadingDialog*>(popUp)) {
            popUp->close();
            hasClosedWait = true;
        }
    }
    if (!hasClosedWait)
        View::handleBackKey();
}

// The rows are there before the QML is made, which then makes what they show rather than what an empty list shows.
void ServiceLocationListView::classBegin()
{
    View::classBegin();
    m_personID = AppData::getInstance().currentUser()->personID();
    m_readAtCreation = showStoredLocations();
}

void ServiceLocationListView::initialize()
{
    connect(&stage().screenFacts(), &ScreenFacts::resized, this, &ServiceLocationListView::showsBackButtonChanged);
    connect(&m_fetch, &LocationFetch::runningChanged, this, &ServiceLocationListView::isFetchingSLsChanged);
    connect(&m_fetch, &LocationFetch::listed, this, &ServiceLocationListView::showListed);
    connect(&m_fetch, &LocationFetch::stored, this, &ServiceLocationListView::rereadCurrentLocation);
    connect(&m_fetch, &LocationFetch::failed, this, &ServiceLocationListView::reportFailedFetch);
}

void ServiceLocationListView::activate()
{
    const auto readAtCreation = std::exchange(m_readAtCreation, nullptr);
    if (!isFetchingSLs()
        && LocationFetch::isDue(readAtCreation.isNull() ? showStoredLocations() : readAtCreation, m_personID))
        refresh();
    selectCurrentSL();
    if (viewData(routes::serviceLocationList).viewSavedInspections || m_mode == Mode::Inspections) {
        setViewData(routes::serviceLocationList, {});
        showInspections();
    }
}

void ServiceLocationListView::deactivate()
{
    m_serviceLocations.setSearchText({});
}

void ServiceLocationListView::remove()
{
    m_fetch.cancel();
}

RefList<ServiceLocationListBase> ServiceLocationListView::showStoredLocations()
{
    const auto stored = ServiceLocationDAO().loadServiceLocationsToArrange(m_personID);
    m_serviceLocations.setRows(arrangeLocations(stored));
    selectCurrentSL();
    return stored;
}

void ServiceLocationListView::showListed(const LocationRows& rows)
{
    m_serviceLocations.setSearchText({});
    m_serviceLocations.setRows(rows);
}

void ServiceLocationListView::rereadCurrentLocation()
{
    AppData& appData = AppData::getInstance();
    if (!appData.currentServiceLocation())
        return;
    appData.setCurrentServiceLocation(loadLocation(appData.currentServiceLocation()->id(), m_personID));
    dispatch(LoadSLDetails{});
    selectCurrentSL();
}

void ServiceLocationListView::reportFailedFetch()
{
    reloadLocations();
    showToast(this, Texts::get(u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s));
}

void ServiceLocationListView::setMode(Mode mode)
{
    if (std::exchange(m_mode, mode) != mode)
        emit modeChanged();
}

} // namespace vz
