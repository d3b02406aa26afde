#pragma once

#include "shell/NotifiedWorkOrders.h"
#include "shell/Routes.h"

/// How the panes of the tablet's split view and that view talk to each other. Going back needs no event:
/// View::goBack() of a pane's first view reaches the split view.
namespace vz {

/// The work-order page, as the split view drives it. It is the first view of the detail pane, and `retained`.
class MessagePane : public WorkOrderPage {
public:
    /// Empties the page and the current message of AppData; `forget` also drops the stored id of the last one shown.
    virtual void clearMessage(bool forget) = 0;

protected:
    ~MessagePane() = default;
};

// From the inbox.

struct NewWorkOrder {};
struct WorkOrderAdvancedSearch {};
struct OpenBarcodeScanner {};

/// A row was tapped.
struct MessageChosen {
    QString messageID;
};

/// The rows have been fetched. The page is to load this work order, again or for the first time; there may be none.
struct InboxLoaded {
    QString messageID;
};

// From the work-order page and its tabs.

struct ReplyMessage {
    routes::WorkOrderReply reply;
};

struct ForwardMessage {
    routes::WorkOrderForward forward;
};

/// The work order could not be fetched, and there is no usable copy of it.
struct MessageLoadFailed {};
struct FileCloseEvent {};
struct ReopenEvent {};
struct SendToSPComplete {};

// From the settings panel, which has closed with another sort order or page size.

struct RefreshInbox {};

} // namespace vz
