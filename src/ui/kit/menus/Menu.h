#pragma once

#include "platform/Callback.h"

#include <QString>

#include <vector>

class QQuickItem;

namespace vz {

class PopUp;

struct MenuEntry {
    /// An entry without one gets no button.
    QString label;
    /// Runs once the menu has closed. Without one the button does nothing.
    Callback<> clickFunction = {};
    /// Shows the label in red.
    bool warns = false;
};

/// Opens a sheet on a phone, and on a tablet a callout that points at `owner`. The menu lives until it has closed.
PopUp& showMenu(QQuickItem* owner, std::vector<MenuEntry> entries);

} // namespace vz
