/*
 * Runs the advanced search form, from fetching its choices to handing the result to the inbox.
 * initialize() asks for the dropdowns and showForm() fills the criteria from them; search() sends
 * the criteria, storeResult() saves the ids found, and showLastSearch() switches InboxState and
 * closes the view. A fault in either server call shows an error, and dismissing that closes the
 * view too.
 */
#include "features/workorders/inbox/WorkOrderAdvancedSearchView.h"

#include "features/messages/MessageFetcher.h"
#include "features/workorders/InboxState.h"
#include "model/VZResourceManager.h"
#include "session/AppData.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {
constexpr int historyType = 1;
}

void WorkOrderAdvancedSearchView::search()
{
    // Comes before the search text is read below.
    finishTyping(stage());
    // The wait also covers the loading of the dropdowns, so no search starts before the choices
    // are there, nor a second one during the first.
    if (m_wait.isActive())
        return;
    m_wait = BusyWait(this);
    const auto user = AppData::getInstance().currentUser();
    const auto parameters =
        m_criteria.parameters(m_inboxType == historyType, m_searchText, currentInboxSettings()->sortTypeStr());
    m_messageRO.call(
        u"advancedInboxSearch"_s,
        {user->userName(), user->positionIDCSV(), user->serviceProviderID(), parameters, user->isClientUser()},
        {this, [this, user](const Value& answer) { storeResult(answer, user->personID()); }},
        {this, &WorkOrderAdvancedSearchView::showFault});
}

void WorkOrderAdvancedSearchView::showLastSearch()
{
    // Has to come before close(): the inbox looks at this state when it becomes active again, to
    // decide which list to load.
    InboxState::current().enableAdvancedSearch();
    // Held until the inbox has begun a wait of its own, so that the busy dialog does not flicker.
    const BusyWait wait = std::exchange(m_wait, {});
    close();
}

void WorkOrderAdvancedSearchView::goBack()
{
    close();
}

void WorkOrderAdvancedSearchView::initialize()
{
    const auto user = AppData::getInstance().currentUser();
    m_textBoxes.setRows(SearchCriteria::textBoxes());
    m_originBoxes.setRows(SearchCriteria::originBoxes());
    m_hasPreviousSearch = MessageDAO().hasPreviousSearch(user->personID());
    emit formChanged();

    m_wait = BusyWait(this);
    m_messageRO.call(u"getAdvancedInboxSearchDropdowns"_s,
                     {user->userName(), VZResourceManager::locale(), user->isClientUser()},
                     {this, [this, user](const Value& answer) { showForm(answer, user->isClientUser()); }},
                     {this, &WorkOrderAdvancedSearchView::showFault});
}

void WorkOrderAdvancedSearchView::remove()
{
    // The callbacks use this view, so the calls and the storing are cancelled when it is removed.
    m_messageRO.cancelAll();
    m_storing.cancel();
    m_wait.end();
}

void WorkOrderAdvancedSearchView::showForm(const Value& dropdowns, bool isClient)
{
    if (dropdowns.isNull())
        return showFault();
    m_criteria.offer(dropdowns, isClient);
    m_choiceLists.setRows(m_criteria.choiceLists());
    // Ended last, since search() is open to the user from here on.
    m_wait.end();
}

void WorkOrderAdvancedSearchView::storeResult(const Value& answer, const QString& personID)
{
    const auto ids = answer.to<List<QString>>();
    if (ids.isNull())
        return showFault();
    // The wait goes on while the ids are stored, and showLastSearch() takes it over.
    MessageDAO().saveUpdatePersonMessages(personID, ids, MessageListKind::Search,
                                          m_storing.bind<>([this] { showLastSearch(); }),
                                          m_storing.bind<>([this] { close(); }));
}

void WorkOrderAdvancedSearchView::showFault(const Fault&)
{
    // The busy dialog ends before the error is shown.
    m_wait.end();
    showError(this, Texts::get(u"air.error.SearchFailed"_s), {this, &WorkOrderAdvancedSearchView::close});
}

void WorkOrderAdvancedSearchView::close()
{
    pop(stage().isTablet() ? Transition::UncoverDown : Transition::SlideRight);
}

} // namespace vz
