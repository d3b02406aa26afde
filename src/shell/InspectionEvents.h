#pragma once

/// What the tabs of the inspection in progress and the inspection view tell each other, as bubbling events.
namespace vz {

/// The user went back from the top level of a tab: the close dialog should open.
struct ConfirmCloseInspection {};

/// The pending entries should be committed at the current place. Answered at once by DetailsAdded.
struct AddDetails {
    /// Whether a notice confirms it.
    bool withMessage = false;
};
/// Sent to the active view of the Services tab: only now may the current place follow the filter.
struct DetailsAdded {};
/// Takes the notice of AddDetails away.
struct CloseToast {};

/// Answered by a BarcodeScannedEvent on the active view of the Services tab, unless the scan is cancelled.
struct OpenScanner {};

/// A tab could not finish the inspection for its answers: the Questions tab should show, and mark them.
struct LeadToAnswers {};
/// Sent to the active view of the Questions tab: each answer that keeps the inspection back gets its mark.
struct MarkAnswers {};

// Both count on phones only.
struct ShowTabBar {};
struct HideTabBar {};

} // namespace vz
