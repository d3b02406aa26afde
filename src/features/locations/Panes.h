#pragma once

#include "ui/navigation/Route.h"

// What the list and the detail tell the split view that holds them on a tablet.
namespace vz {

class View;

/// Another location is current, or none, or the same one as read again.
struct LoadSLDetails {};
/// A favourite has been stored.
struct ReloadLocations {};
/// A screen that is to cover both panes.
struct LoadScreen {
    Destination destination;
};

/// Pushes onto the main navigator, whether `pane` is a screen of its own or lies in the split view.
void pushFromPane(View& pane, Destination destination);

/// Whether the signed-in user has come from the dashboard. For the others the locations are the home view.
bool liesAboveDashboard();

} // namespace vz
