/*
 * Keeps the rows, the selected work order and, on tablets, the detail pane in step with the shared
 * InboxList. Loads are started by initialize(), activate() and refreshInbox(); the list answers
 * through the signals connected in followList(), where showMessages() refilters the rows and
 * takeEndOfLoad() settles the selection and the pane. followList() has to run before any load, and
 * remove() lets go of the list again. InboxState tells whether the inbox or a search result is
 * wanted. Opening a message, the scanner or a form dispatches an event on tablets and otherwise
 * pushes a view or starts the scan here.
 */
#include "features/workorders/inbox/InboxView.h"

#include "features/workorders/InboxState.h"
#include "features/workorders/Panes.h"
#include "features/workorders/inbox/MessageFilter.h"
#include "features/workorders/inbox/WorkOrderAdvancedSearchView.h"
#include "model/Constants.h"
#include "platform/records/OrEmpty.h"
#include "session/AppData.h"
#include "shell/DERurederar.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/navigation/SplitViewNavigator.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/Texts.h"

#include <algorithm>

namespace vz {
namespace {

QString personID()
{
    return AppData::getInstance().currentUser()->personID();
}

} // namespace

void InboxView::refreshInbox(const QString& messageID)
{
    if (!m_list)
        return;
    if (!messageID.isEmpty()) {
        select(messageID);
        // Set after select(), which resets it.
        m_isSelectionNamed = true;
        m_hasPageFailed = false;
    }
    // The flag is taken down before the refresh, so that activate() does not start the same one
    // again.
    const bool wasStale = std::exchange(InboxState::current().needsRefresh, false);
    m_list->refresh(!wasStale);
}

void InboxView::loadMore()
{
    m_list->loadNextPage();
}

void InboxView::openMessage(const QString& messageID)
{
    if (!stage().isTablet())
        return push(routes::messageDetails(messageID));
    select(messageID);
    // The user has turned to another work order, so later loads may fill the detail pane again.
    m_hasPageFailed = false;
    dispatch(MessageChosen{messageID});
}

void InboxView::newWorkOrder()
{
    if (stage().isTablet())
        dispatch(NewWorkOrder{});
    else
        push(routes::workOrderNew(), Transition::CoverUp);
}

void InboxView::scanBarcode()
{
    if (stage().isTablet())
        dispatch(OpenBarcodeScanner{});
    else
        BarcodeScannerUtil::scanBarcode(this, {this, &InboxView::barcodeScanned});
}

void InboxView::openAdvancedSearch()
{
    if (stage().isTablet())
        dispatch(WorkOrderAdvancedSearch{});
    else
        push(routes::workOrderAdvancedSearch());
}

void InboxView::clearAdvancedFilters()
{
    InboxState::current().leaveAdvancedSearch();
    // A busy wait begun for the search must not outlast it.
    m_wait.end();
    m_list->returnToInbox();
    emit listSwitched();
    refreshInbox();
}

void InboxView::openSettings()
{
    if (!m_settingsDrawer)
        m_settingsDrawer = stage().create<SidePanel>(u"WorkOrderSettingsDrawer"_s, this);
    m_settingsDrawer->open();
}

void InboxView::logOut()
{
    if (auto* split = SplitViewNavigator::of(this))
        split->hideViewNavigatorPopUp();
    app().logOut();
}

void InboxView::goBack()
{
    InboxState::current().leaveAdvancedSearch();
    View::goBack();
}

void InboxView::handleBackKey()
{
    m_wait.end();
    // A user without a view to go back to leaves the search result first; the next press gets the
    // usual handling.
    if (isAdvancedSearch() && !canGoBack())
        clearAdvancedFilters();
    else
        View::handleBackKey();
}

void InboxView::barcodeScanned(const BarcodeScannedEvent& event)
{
    if (!event.result)
        return;
    const QString serviceLocationID = orEmpty(event.result->hash).serviceLocationID();
    if (serviceLocationID.isEmpty())
        return showError(this, Texts::get(u"air.error.NoSLInfoInBarcode"_s));

    finishTyping(stage());
    const QString name = MessageDAO().getServiceLocationNameFromMessages(serviceLocationID, personID());
    // The quotes make MessageFilter compare whole names: "Main St" then leaves out a location
    // called Main St 2.
    if (!name.isEmpty() && !m_list->currentMessages().isEmpty())
        return setSearchText(u'"' + name + u'"');
    // The old filter is dropped too, so the whole list stands behind the error.
    setSearchText({});
    showError(this, Texts::get(u"air.error.NoMessagesFoundForThisServiceLocation"_s));
}

void InboxView::clearSelection()
{
    select({});
    updateSelection();
}

void InboxView::messageLoadFailed()
{
    // Comes before the flag is set. From then on loadDetailPane() dispatches nothing, until
    // openMessage() or a refresh with an id clears the flag.
    clearSelection();
    m_hasPageFailed = true;
}

bool InboxView::canGoBack() const
{
    return orEmpty(AppData::getInstance().currentUser()).hasInspectionEditRole();
}

void InboxView::setSearchText(const QString& text)
{
    m_searchText = text;
    showMessages();
    // The rows are rebuilt before the signal. The signal also covers offersMore, which is false
    // while there is a search text.
    emit stateChanged();
}

void InboxView::initialize()
{
    listen<RefreshInbox>([this] {
        refreshInbox();
        return Bubbling::Stop;
    });
    followList();

    const QString named = viewData(routes::inbox);
    // An id passed to the view wins over the one stored for this person.
    select(named.isEmpty() ? MessageDAO().loadPersistentData(Constants::CURRENT_MESSAGE + personID()) : named);
    m_isSelectionNamed = !named.isEmpty();

    InboxState& state = InboxState::current();
    if (state.advancedSearch) {
        loadSearchResult();
        m_list->fetchStatuses();
        return;
    }
    state.needsRefresh = false;
    m_list->loadInbox();
    // Rows that are already there can be shown during the load, so only an empty list gets the
    // busy dialog.
    if (m_messages.count() == 0)
        m_wait = BusyWait(this);
    updateSelection();
}

void InboxView::activate()
{
    const InboxState& state = InboxState::current();
    // A search whose results have not been loaded yet replaces the rows. The pane is left to the
    // end of that load, hence the early return.
    if (state.advancedSearch && !state.hasLoadedAdvancedSearchIDs) {
        // Otherwise the named work order would count as shown and keep the first result from being
        // selected.
        m_isSelectionNamed = false;
        return loadSearchResult();
    }
    if (!state.advancedSearch && state.needsRefresh)
        refreshInbox();
    // Catches up on a load that ended while this view was inactive.
    if (m_isDetailPaneStale)
        loadDetailPane();
}

void InboxView::remove()
{
    m_wait.end();
    // The pointer is cleared as well as the connections, because refreshInbox(), showMessages()
    // and the state getters test it.
    if (m_list)
        std::exchange(m_list, nullptr)->disconnect(this);
}

void InboxView::followList()
{
    m_list = &InboxList::current();
    connect(m_list, &InboxList::currentMessagesChanged, this, &InboxView::showMessages);
    connect(m_list, &InboxList::stateChanged, this, &InboxView::stateChanged);
    connect(m_list, &InboxList::idsArrived, this, &InboxView::stopWaiting);
    connect(m_list, &InboxList::loadEnded, this, &InboxView::takeEndOfLoad);
    connect(m_list, &InboxList::couldNotConnect, this,
            [this] { showToast(this, Texts::get(u"flex.prompt.CouldntConnectToServerCheckInternetConnection"_s)); });
}

void InboxView::loadSearchResult()
{
    // True only for the first load of a search; showing the same result again reveals nothing.
    // This and the wait are set before the load starts, since its signals act on both.
    m_revealsResults = !std::exchange(InboxState::current().hasLoadedAdvancedSearchIDs, true);
    m_wait = BusyWait(this);
    m_list->loadSearchResult();
    emit listSwitched();
}

void InboxView::showMessages()
{
    if (!m_list)
        return;
    std::vector<Ref<Message>> shown;
    const MessageFilter passes(m_searchText);
    for (const auto& message : m_list->currentMessages()) {
        if (passes(message))
            shown.push_back(message);
    }
    m_messages.setRows(std::move(shown));
}

// While a composing view covers the split view, the current message is that view's and must stay.
void InboxView::takeEndOfLoad(bool hasFetched)
{
    m_wait.end();
    if (!stage().isTablet())
        return;
    if (!isActive())
        m_isDetailPaneStale = m_isDetailPaneStale || hasFetched;
    else if (hasFetched)
        loadDetailPane();
    else
        updateSelection();
}

void InboxView::select(const QString& messageID)
{
    m_selectedMessageID = messageID;
    m_isSelectionNamed = false;
    emit stateChanged();
}

bool InboxView::isSelectionShown() const
{
    const auto isSelected = [this](const Ref<Message>& message) { return message->id() == m_selectedMessageID; };
    // A named work order counts as shown even without a row, so neither updateSelection() nor
    // loadDetailPane() replaces it.
    return m_isSelectionNamed || std::ranges::any_of(m_messages.rows(), isSelected);
}

void InboxView::updateSelection()
{
    if (stage().isTablet() && !isSelectionShown())
        AppData::getInstance().setCurrentMessage(nullptr);
}

void InboxView::loadDetailPane()
{
    m_isDetailPaneStale = false;
    updateSelection();
    if (!m_hasPageFailed) {
        // With "7" selected and rows "3" and "5", the selection moves to "3". Without rows it
        // becomes empty, and the event carries the empty id.
        if (!isSelectionShown())
            select(m_messages.count() > 0 ? m_messages.at(0)->id() : QString());
        dispatch(InboxLoaded{m_selectedMessageID});
    }
    revealResults();
}

// Else the page would change to the first result behind the user's back, with the list out of sight.
void InboxView::revealResults()
{
    auto* split = SplitViewNavigator::of(this);
    // The exchange stands first so that the flag is used up in any orientation; a later load
    // cannot open the pop-up for an old search.
    if (std::exchange(m_revealsResults, false) && split && stage().screenFacts().isPortraitTablet())
        split->showFirstViewNavigatorInPopUp();
}

} // namespace vz
