#pragma once

#include "features/messages/MessageRows.h"
#include "features/workorders/inbox/InboxList.h"
#include "shell/scanning/BarcodeResult.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

#include <QPointer>

namespace vz {

class SidePanel;

/// The list of the user's work orders: a screen on phones, the list pane of the split view on tablets.
class InboxView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* messages READ messages CONSTANT)
    /// False for a user whose home view this is.
    Q_PROPERTY(bool canGoBack READ canGoBack CONSTANT)
    Q_PROPERTY(QString searchText MEMBER m_searchText WRITE setSearchText NOTIFY stateChanged)
    Q_PROPERTY(QString selectedMessageID MEMBER m_selectedMessageID NOTIFY stateChanged)
    Q_PROPERTY(bool advancedSearch READ isAdvancedSearch NOTIFY stateChanged)
    Q_PROPERTY(bool offersMore READ offersMore NOTIFY stateChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool loadingMore READ isLoadingMore NOTIFY stateChanged)
    Q_PROPERTY(bool refreshing READ isRefreshing NOTIFY stateChanged)
public:
    /// A work order that is named here is selected, and stays shown even if it is not among the rows.
    Q_INVOKABLE void refreshInbox(const QString& messageID = {});
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openMessage(const QString& messageID);
    Q_INVOKABLE void newWorkOrder();
    Q_INVOKABLE void scanBarcode();
    Q_INVOKABLE void openAdvancedSearch();
    Q_INVOKABLE void clearAdvancedFilters();
    Q_INVOKABLE void openSettings();
    Q_INVOKABLE void logOut();
    void goBack() override;
    void handleBackKey() override;

    /// Filters the rows by the location of the code.
    void barcodeScanned(const BarcodeScannedEvent& event);
    /// For when the page no longer shows the selected work order.
    void clearSelection();
    /// The page could not show the selected work order. It says so until the user turns to another one: the loads of
    /// the list put nothing in its place.
    void messageLoadFailed();
    void stopWaiting() { m_wait.end(); }

    ListModel* messages() { return &m_messages; }
    bool canGoBack() const;
    void setSearchText(const QString& text);
    bool isAdvancedSearch() const { return m_list && m_list->isSearchResult(); }
    bool offersMore() const { return m_list && m_list->offersMore() && m_searchText.isEmpty(); }
    bool isLoading() const { return m_list && m_list->isLoading(); }
    bool isLoadingMore() const { return m_list && m_list->isLoadingMore(); }
    bool isRefreshing() const { return m_list && m_list->isRefreshing(); }

signals:
    void stateChanged();
    /// The rows are those of another list now.
    void listSwitched();

protected:
    void initialize() override;
    void activate() override;
    void remove() override;

private:
    void followList();
    void loadSearchResult();
    void showMessages();
    void takeEndOfLoad(bool hasFetched);
    void select(const QString& messageID);
    bool isSelectionShown() const;
    void updateSelection();
    void loadDetailPane();
    void revealResults();

    QPointer<InboxList> m_list;
    /// Made when it is first asked for, so that the inbox opens without it.
    SidePanel* m_settingsDrawer = nullptr;
    MessageRows m_messages;
    BusyWait m_wait;
    QString m_searchText;
    QString m_selectedMessageID;
    /// Whether the selected work order was asked for by its id, and not chosen from the rows.
    bool m_isSelectionNamed = false;
    bool m_isDetailPaneStale = false;
    /// An upright tablet shows the list beside the page once the results of a new search arrive.
    bool m_revealsResults = false;
    bool m_hasPageFailed = false;
};

} // namespace vz
