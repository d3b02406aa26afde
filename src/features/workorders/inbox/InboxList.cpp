/*
 * Keeps the rows of the inbox or the search result in step with the server and the store. A load
 * gets the list of IDs, from the server for the inbox and from the store for a search, then
 * fetches the messages of the shown pages; rebuild() reads the rows back from the store and
 * endLoad() clears the flags. The callbacks are bound to m_loads, which switchTo() cancels, so
 * that answers for an earlier list do not touch the present one.
 */
#include "features/workorders/inbox/InboxList.h"

#include "features/workorders/InboxState.h"
#include "session/AppData.h"

#include <algorithm>

namespace vz {
namespace {

constexpr std::chrono::milliseconds refreshDelay{500};

Ref<CurrentUser> user()
{
    return AppData::getInstance().currentUser();
}

int pageSize()
{
    return currentInboxSettings()->messagesPerPage();
}

QSet<QString> idsOf(const RefList<Message>& messages)
{
    QSet<QString> ids;
    for (const auto& message : messages)
        ids.insert(message->id());
    return ids;
}

} // namespace

InboxList& InboxList::current()
{
    InboxState& state = InboxState::current();
    // The list is a child of the state, so it is found again on the next call and deleted together
    // with that state.
    auto* list = state.findChild<InboxList*>();
    return list ? *list : *new InboxList(&state);
}

void InboxList::loadInbox()
{
    returnToInbox();
    // Set only after returnToInbox(), whose switchTo() resets the flag.
    m_isLoading = true;
    emit stateChanged();
    fetchList();
}

void InboxList::loadSearchResult()
{
    switchTo(MessageListKind::Search);
    m_isLoading = true;
    emit currentMessagesChanged();
    emit stateChanged();
    fetchList();
}

void InboxList::returnToInbox()
{
    switchTo(MessageListKind::Inbox);
    rebuild();
    emit stateChanged();
}

void InboxList::refresh(bool showsIndicator)
{
    // A silent refresh does not take away an indicator that an earlier one has asked for.
    m_isRefreshing = m_isRefreshing || showsIndicator;
    emit stateChanged();
    m_refreshDelay.start(refreshDelay, [this] { fetchList(); });
}

void InboxList::loadNextPage()
{
    if (m_isLoading)
        return;
    const QStringList ids = nextPageIDs();
    // With no IDs left, all three turn false and the load-more row goes. Otherwise m_isLoading
    // holds off another call until the load ends.
    m_offersMore = m_isLoading = m_isLoadingMore = !ids.isEmpty();
    emit stateChanged();
    if (!ids.isEmpty())
        fetchMessages(ids);
}

void InboxList::switchTo(MessageListKind kind)
{
    m_loads.cancel();
    m_refreshDelay.stop();
    m_kind = kind;
    m_currentMessages = {};
    m_currentPage = 1;
    m_offersMore = m_isLoading = m_isLoadingMore = m_isRefreshing = false;
}

void InboxList::fetchList()
{
    if (isSearchResult())
        return fetchShownPages(storedIDs());

    const auto takeIDs = [this](const QStringList& ids) {
        emit idsArrived();
        fetchShownPages(ids);
    };
    const auto giveUp = [this] {
        endLoad(false);
        emit couldNotConnect();
    };
    m_fetcher.fetchIDs(*user(), *currentInboxSettings(), m_loads.bind<QStringList>(takeIDs), m_loads.bind<>(giveUp));
    fetchStatuses();
}

void InboxList::fetchStatuses()
{
    m_fetcher.fetchStatuses(*user(), m_loads.bind<>([this] { endLoad(false); }));
}

void InboxList::fetchShownPages(const QStringList& ids)
{
    m_totalMessages = int(ids.size());
    // A full load gives the messages that were passed over before another chance.
    m_unavailableIDs.clear();
    fetchMessages(ids.mid(0, pageSize() * m_currentPage));
}

void InboxList::fetchMessages(const QStringList& ids)
{
    const auto show = [this, ids](const RefList<Message>& answered) {
        // If A, B and C were asked for and only A and C came, B is remembered and nextPageIDs()
        // leaves it out.
        m_unavailableIDs += QSet(ids.begin(), ids.end()) - idsOf(answered);
        rebuild();
        endLoad(true);
    };
    const auto showWhatIsStored = [this] {
        // After a failure, rows that are already showing stay as they are; only an empty list is
        // filled from the store.
        if (m_currentMessages.isEmpty())
            rebuild();
        endLoad(false);
    };
    m_fetcher.fetchMessages(*user(), ids, m_kind, m_loads.bind<RefList<Message>>(show),
                            m_loads.bind<>(showWhatIsStored));
}

// The rows need not be the first of the list: another user of the device, or another sort order, leaves gaps.
QStringList InboxList::nextPageIDs() const
{
    const QSet<QString> settled = idsOf(m_currentMessages) + m_unavailableIDs;
    QStringList ids = storedIDs();
    ids.removeIf([&](const QString& id) { return settled.contains(id); });
    // Completes the last page and adds one more: 35 rows on 2 pages of 20 leave room for 3 * 20 -
    // 35 = 25. The page size is read anew each time, so a smaller setting can make this zero or
    // negative; one plain page is taken then.
    const int restOfNextPage = (m_currentPage + 1) * pageSize() - m_currentMessages.size();
    return ids.mid(0, restOfNextPage > 0 ? restOfNextPage : pageSize());
}

/// A load-more row that would add nothing is not offered.
bool InboxList::hasNextPage() const
{
    return !m_currentMessages.isEmpty() && !nextPageIDs().isEmpty();
}

QStringList InboxList::storedIDs() const
{
    return MessageDAO().loadPersonMessagesJustIDs(user()->personID(), m_kind);
}

void InboxList::rebuild()
{
    m_currentMessages = MessageDAO().loadPersonMessages(user()->personID(), m_kind);
    m_totalMessages = m_currentMessages.size();
    // Rounds up: 41 rows at 20 a page make 3 pages. An empty list still counts as one, so that the
    // next load asks for a first page.
    m_currentPage = std::max(1, (m_totalMessages + pageSize() - 1) / pageSize());
    m_offersMore = hasNextPage();
    emit currentMessagesChanged();
}

void InboxList::endLoad(bool hasFetched)
{
    // Worked out again here because a failed load may not have gone through rebuild(). The flags
    // are cleared before the signals, so a receiver can start the next load at once.
    m_offersMore = hasNextPage();
    m_isLoading = m_isLoadingMore = m_isRefreshing = false;
    emit stateChanged();
    emit loadEnded(hasFetched);
}

} // namespace vz
