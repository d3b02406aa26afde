#pragma once

/// What the tabs of the inspection in progress tell the inspection view, as bubbling events.
namespace vz {

/// The user went back from the top level of a tab: the close dialog should open.
struct ConfirmCloseInspection {};

} // namespace vz
