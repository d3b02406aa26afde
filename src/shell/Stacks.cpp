/*
 * Picks screens from a user's roles and the device class. homeViewOf gives the one to start on;
 * the two stack builders put the dashboard at the root where there is one, then add what leads to
 * the target.
 */
#include "shell/Stacks.h"

#include "model/people/CurrentUser.h"
#include "shell/Routes.h"

namespace vz {
namespace {

Stack dashboardIfAny(const CurrentUser& user)
{
    return hasDashboard(user) ? Stack{routes::dashboard()} : Stack{};
}

} // namespace

bool hasDashboard(const CurrentUser& user)
{
    return user.hasInspectionEditRole() && user.isWorkOrderUser();
}

Destination homeViewOf(const CurrentUser& user, bool isTablet)
{
    // The order decides: a user with both roles must get the dashboard before either single-role
    // test can match.
    if (hasDashboard(user))
        return routes::dashboard();
    if (user.hasInspectionEditRole())
        return isTablet ? routes::serviceLocations() : routes::serviceLocationList();
    if (user.isWorkOrderUser())
        return isTablet ? routes::workOrders() : routes::inbox();
    return user.hasMessageModuleViewRole() ? routes::workOrderNew() : routes::logIn();
}

Stack stackToLocation(const CurrentUser& user, bool isTablet, const Ref<ServiceLocation>& location)
{
    if (!user.hasInspectionEditRole())
        return {homeViewOf(user, isTablet)};
    Stack stack = dashboardIfAny(user);
    if (isTablet)
        stack.push_back(routes::serviceLocations({.location = location}));
    else
        stack.insert(stack.end(), {routes::serviceLocationList(), routes::serviceLocationDetail(location)});
    return stack;
}

Stack stackToWorkOrder(const CurrentUser& user, bool isTablet, const QString& messageID)
{
    Stack stack = dashboardIfAny(user);
    // Only a phone needs the inbox beneath the details, because the tablet's split view already
    // has it as a pane.
    if (!isTablet && user.isWorkOrderUser())
        stack.push_back(routes::inbox());
    stack.push_back(isTablet ? routes::workOrders(messageID) : routes::messageDetails(messageID));
    return stack;
}

} // namespace vz
