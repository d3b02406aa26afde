#pragma once

#include "platform/records/Value.h"
#include "ui/navigation/Route.h"

#include <vector>

// Which screens a user gets, by role and device class. Stacks are listed from the root.
namespace vz {

class CurrentUser;
class ServiceLocation;

using Stack = std::vector<Destination>;

/// Whether the user's home view is the dashboard, beneath everything else.
bool hasDashboard(const CurrentUser& user);
Destination homeViewOf(const CurrentUser& user, bool isTablet);
/// Just the home view for a user who does not inspect.
Stack stackToLocation(const CurrentUser& user, bool isTablet, const Ref<ServiceLocation>& location);
Stack stackToWorkOrder(const CurrentUser& user, bool isTablet, const QString& messageID);

} // namespace vz
