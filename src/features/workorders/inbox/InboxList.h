#pragma once

#include "features/messages/MessageFetcher.h"
#include "platform/device/Timer.h"

#include <QSet>

namespace vz {

/// The rows of the inbox, or of the last advanced search: fetched page by page, and always read back from the store.
/// There is one for the signed-in user, so a load goes on when its view has been left.
class InboxList : public QObject {
    Q_OBJECT
public:
    static InboxList& current();

    /// Shows the stored rows of the inbox, and brings them up to date.
    void loadInbox();
    /// Drops the rows, and fetches the first page of the stored search result.
    void loadSearchResult();
    /// Shows the stored rows of the inbox, and no more.
    void returnToInbox();
    /// After half a second, fetches every page that the rows cover.
    void refresh(bool showsIndicator);
    void loadNextPage();
    /// Stores the custom statuses. Each fetch of the inbox's ids does so by itself.
    void fetchStatuses();

    const RefList<Message>& currentMessages() const { return m_currentMessages; }
    bool isSearchResult() const { return m_kind == MessageListKind::Search; }
    /// Whether a load-more row ends the list. It goes only when a tap on it finds nothing more.
    bool offersMore() const { return m_offersMore; }
    bool isLoading() const { return m_isLoading; }
    bool isLoadingMore() const { return m_isLoadingMore; }
    bool isRefreshing() const { return m_isRefreshing; }

signals:
    void currentMessagesChanged();
    void stateChanged();
    void idsArrived();
    void couldNotConnect();
    /// `hasFetched` is false when the load has failed.
    void loadEnded(bool hasFetched);

private:
    explicit InboxList(QObject* owner) : QObject(owner) {}

    void switchTo(MessageListKind kind);
    void fetchList();
    void fetchShownPages(const QStringList& ids);
    void fetchMessages(const QStringList& ids);
    QStringList nextPageIDs() const;
    bool hasNextPage() const;
    QStringList storedIDs() const;
    void rebuild();
    void endLoad(bool hasFetched);

    MessageFetcher m_fetcher;
    /// The loads of the list that shows. The answers to earlier ones are only stored.
    CallbackScope m_loads;
    Timer m_refreshDelay;
    MessageListKind m_kind = MessageListKind::Inbox;
    RefList<Message> m_currentMessages;
    /// What the server has passed over, and so is not asked for with each further page.
    QSet<QString> m_unavailableIDs;
    int m_currentPage = 1;
    int m_totalMessages = 0;
    bool m_offersMore = false;
    bool m_isLoading = false;
    bool m_isLoadingMore = false;
    bool m_isRefreshing = false;
};

} // namespace vz
