/*
 * Sends a destination on as an event on a tablet and by a direct push elsewhere, and tells whether
 * the signed-in user, if any, has a dashboard.
 */
#include "features/locations/Panes.h"

#include "model/people/CurrentUser.h"
#include "session/AppData.h"
#include "shell/Stacks.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/View.h"

namespace vz {

void pushFromPane(View& pane, Destination destination)
{
    if (pane.stage().isTablet())
        pane.dispatch(LoadScreen{std::move(destination)});
    else
        pane.push(std::move(destination));
}

bool liesAboveDashboard()
{
    const auto user = AppData::getInstance().currentUser();
    return user && hasDashboard(*user);
}

} // namespace vz
