/*
 * Fills a split view with the inbox on the left and a message page on the right, then connects the
 * two by events. A choice in the inbox turns the page, while events from the page refresh the
 * inbox or clear the page. Forms for new work orders, replies, forwards and searches are pushed
 * over the whole split view.
 */
#include "features/workorders/inbox/WorkOrderView.h"

#include "features/workorders/InboxState.h"
#include "features/workorders/Panes.h"
#include "features/workorders/inbox/InboxView.h"
#include "features/workorders/inbox/WorkOrderAdvancedSearchView.h"
#include "shell/DERurederar.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "ui/navigation/SplitViewNavigator.h"

#include <algorithm>

namespace vz {
namespace {

// Checks the view found in each navigator beneath the page. A view without a "dirty" property
// yields an invalid variant, which reads as false and so counts as having nothing unsaved.
bool holdsUnsavedAnswers(const View& page)
{
    return std::ranges::any_of(page.findChildren<ViewNavigator*>(), [](const ViewNavigator* tab) {
        const View* view = tab->findView<View>();
        return view && view->property("dirty").toBool();
    });
}

} // namespace

void WorkOrderView::loadMessage(const QString& messageID)
{
    stage().closeAllPopUps();
    inbox().refreshInbox(messageID);
    turnPageTo(messageID);
}

void WorkOrderView::goBack()
{
    ViewNavigator& detailPane = svn().rightNavigator();
    if (View* shown = detailPane.findView<View>(); shown && holdsUnsavedAnswers(*shown)) {
        // The page asks, and comes back here if the answers are to be discarded.
        svn().hideViewNavigatorPopUp();
        detailPane.popToFirstView();
        return shown->goBack();
    }
    // Tried in this order: log out if the inbox can't go back, pop if this screen lies on top of
    // another, and otherwise go to the home view.
    if (!inbox().canGoBack())
        app().logOut();
    else if (navigator()->depth() > 1)
        pop();
    else
        app().gotoHomeView(true);
}

void WorkOrderView::handleBackKey()
{
    inbox().stopWaiting();
    View::handleBackKey();
}

void WorkOrderView::initialize()
{
    const QString messageID = viewData(routes::workOrders);
    // Both panes must be filled before the listeners start, since handlers reach the inbox through
    // the left pane.
    svn().leftNavigator().replaceAll({routes::inbox(messageID)});
    svn().rightNavigator().replaceAll({routes::messageDetails(messageID)});
    listenToInbox();
    listenToPage();
}

void WorkOrderView::listenToInbox()
{
    listen<NewWorkOrder>([this] { cover(routes::workOrderNew()); });
    listen<WorkOrderAdvancedSearch>([this] { cover(routes::workOrderAdvancedSearch()); });
    listen<OpenBarcodeScanner>([this] {
        BarcodeScannerUtil::scanBarcode(this, {&inbox(), &InboxView::barcodeScanned});
    });
    listen<MessageChosen>([this](const MessageChosen& event) { turnPageTo(event.messageID); });
    listen<InboxLoaded>([this](const InboxLoaded& event) {
        // Uses showInPage() rather than turnPageTo(), so a list that finishes loading neither pops
        // what the user opened over the page nor closes the pop-up.
        event.messageID.isEmpty() ? emptyPage(false) : showInPage(event.messageID);
    });
}

void WorkOrderView::listenToPage()
{
    listen<ReplyMessage>([this](const ReplyMessage& event) { cover(routes::workOrderReply(event.reply)); });
    listen<ForwardMessage>([this](const ForwardMessage& event) { cover(routes::workOrderForward(event.forward)); });
    listen<MessageLoadFailed>([this] {
        inbox().messageLoadFailed();
        if (MessagePane* pane = page())
            pane->clearMessage(false);
    });
    listen<FileCloseEvent>([this] {
        emptyPage(true);
        inbox().refreshInbox();
    });
    // Only marks the shared inbox state as stale; nothing is fetched at this point.
    listen<ReopenEvent>([] { InboxState::current().needsRefresh = true; });
    listen<SendToSPComplete>([this] { inbox().refreshInbox(); });
    listen<RefreshInbox>([this] { inbox().refreshInbox(); });
}

void WorkOrderView::cover(Destination destination)
{
    svn().hideViewNavigatorPopUp();
    push(std::move(destination), Transition::CoverUp);
}

// Returns the right pane to its first view before loading, because page() must find the message
// page there and not a view stacked over it.
void WorkOrderView::turnPageTo(const QString& messageID)
{
    svn().rightNavigator().popToFirstView();
    showInPage(messageID);
    svn().hideViewNavigatorPopUp();
}

void WorkOrderView::showInPage(const QString& messageID)
{
    if (MessagePane* pane = page())
        pane->loadMessage(messageID);
}

void WorkOrderView::emptyPage(bool forget)
{
    inbox().clearSelection();
    if (MessagePane* pane = page())
        pane->clearMessage(forget);
}

SplitViewNavigator& WorkOrderView::svn() const
{
    return part<SplitViewNavigator>("svn");
}

// Dereferences without a check, so the left pane must already hold an InboxView.
InboxView& WorkOrderView::inbox() const
{
    return *svn().leftNavigator().findView<InboxView>();
}

// Null when the right pane has no view or shows one that is not a MessagePane, so callers test it
// before use.
MessagePane* WorkOrderView::page() const
{
    return dynamic_cast<MessagePane*>(svn().rightNavigator().findView<View>());
}

} // namespace vz
