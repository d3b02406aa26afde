/*
 * Fills the two lists of the home view and leads from them to other screens. On activation,
 * locations and messages come from the local store first. For a user who is not a client user, a
 * fetch then asks for the inbox IDs, loads the first few messages and replaces the rows. The
 * callbacks of both requests are bound to m_loads, which is cancelled on removal, on logout and
 * before another fetch.
 */
#include "features/dashboard/Dashboard.h"

#include "model/people/CurrentUser.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"
#include "shell/Stacks.h"
#include "store/ServiceLocationDAO.h"

namespace vz {
namespace {

/// Of the way to a work order or a location that a notification takes, the screens above the dashboard.
Stack aboveDashboard(Stack stack)
{
    Q_ASSERT(!stack.empty() && stack.front().screen == routes::dashboard().screen);
    // The dashboard is open already: dashboard, list, work order becomes list, work order.
    stack.erase(stack.begin());
    return stack;
}

} // namespace

void Dashboard::openWorkOrders()
{
    push(workOrders());
}

void Dashboard::openWorkOrder(const QString& messageID)
{
    if (const auto user = AppData::getInstance().currentUser())
        pushAll(aboveDashboard(stackToWorkOrder(*user, stage().isTablet(), messageID)));
}

void Dashboard::newWorkOrder()
{
    pushAll({workOrders(), routes::workOrderNew()});
}

void Dashboard::openServiceLocations()
{
    push(stage().isTablet() ? routes::serviceLocations() : routes::serviceLocationList());
}

void Dashboard::openServiceLocation(const QString& serviceLocationID)
{
    AppData& appData = AppData::getInstance();
    const auto location =
        ServiceLocationDAO().loadServiceLocation(serviceLocationID, appData.currentUser()->personID());
    if (location->id().isEmpty())
        return openServiceLocations(); // A download has withdrawn it since the tiles were read.
    appData.setCurrentServiceLocation(location);
    pushAll(aboveDashboard(stackToLocation(*appData.currentUser(), stage().isTablet(), location)));
}

void Dashboard::openSavedInspections()
{
    const routes::LocationsStart start{.viewSavedInspections = true};
    push(stage().isTablet() ? routes::serviceLocations(start) : routes::serviceLocationList(start));
}

void Dashboard::logOut()
{
    m_fetcher.cancel();
    m_loads.cancel();
    app().logOut();
}

void Dashboard::activate()
{
    const auto user = AppData::getInstance().currentUser();
    const auto settings = currentInboxSettings();
    m_serviceLocations.follow(ServiceLocationDAO().loadServiceLocationList(user->personID(), true));
    // Stored messages fill only an empty list. On a return to this view the rows shown earlier
    // stay until a fetch replaces them.
    if (m_currentMessages.count() == 0)
        showWorkOrders(MessageDAO().loadPersonMessages(user->personID(), MessageListKind::Inbox));
    if (!user->isClientUser())
        fetchWorkOrders(user, *settings);
    app().refreshStatusBar();
}

void Dashboard::remove()
{
    m_loads.cancel();
}

void Dashboard::fetchWorkOrders(const Ref<CurrentUser>& user, const InboxSettings& settings)
{
    m_loads.cancel();
    // Two requests in a row: of 12 IDs only the first 5 are loaded as messages. The lambda holds a
    // Ref to the user, who thus stays alive until the second request is made.
    m_fetcher.fetchIDs(*user, settings, m_loads.bind<QStringList>([this, user](const QStringList& ids) {
        m_fetcher.fetchMessages(*user, ids.mid(0, DASHBOARD_WORK_ORDER_LIST_MAX), MessageListKind::Inbox,
                                m_loads.bind<RefList<Message>>(std::bind_front(&Dashboard::showWorkOrders, this)));
    }));
}

void Dashboard::showWorkOrders(const RefList<Message>& messages)
{
    // Needed for the stored messages too, which are loaded without a limit: 8 give 5 rows, 3 give
    // 3.
    const auto first = messages.toQList().mid(0, DASHBOARD_WORK_ORDER_LIST_MAX);
    m_currentMessages.setRows({first.begin(), first.end()});
}

Destination Dashboard::workOrders() const
{
    return stage().isTablet() ? routes::workOrders() : routes::inbox();
}

// Does nothing while the view is not active, so a late call puts no stack of screens over another
// view.
void Dashboard::pushAll(std::vector<Destination> destinations)
{
    if (isActive())
        navigator()->pushAll(std::move(destinations));
}

} // namespace vz
