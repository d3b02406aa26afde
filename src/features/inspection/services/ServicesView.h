#pragma once

#include "features/inspection/services/MarkAllChoices.h"
#include "features/inspection/services/RatedItemsView.h"
#include "features/inspection/services/ScrollHide.h"
#include "features/inspection/services/ServiceFilter.h"
#include "features/inspection/services/ServiceSearch.h"
#include "platform/device/Timer.h"

namespace vz {

struct BarcodeScannedEvent;
class PopUp;
class SidePanel;

/// The services of the inspection in progress, with the filter, the search and mark-all.
class ServicesView : public vz::RatedItemsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ServiceFilter* filter READ filter CONSTANT)
    Q_PROPERTY(vz::MarkAllChoices* markAllChoices READ markAllChoices CONSTANT)
    Q_PROPERTY(vz::ListModel* searchResults READ searchResults CONSTANT)
    /// Whether the tab bar and the button bar show. On a phone they make room while the user scrolls down.
    Q_PROPERTY(bool barsShown MEMBER m_barsShown NOTIFY barsShownChanged)
public:
    ServicesView() : RatedItemsView(routes::AsYouGoSubject::Service) {}

    ServiceFilter* filter() { return &m_filter; }
    MarkAllChoices* markAllChoices() { return &m_markAllChoices; }
    ListModel* searchResults() { return &m_searchResults; }

    Q_INVOKABLE void removeBreadcrumb(int row);
    Q_INVOKABLE void scan();
    Q_INVOKABLE void search(const QString& text);
    Q_INVOKABLE void chooseSearchResult(int row);
    Q_INVOKABLE void applyMarkAll();
    Q_INVOKABLE void confirmClearAll();
    /// For each move of the list that the user makes by touch or a drag. Positions count from its top.
    Q_INVOKABLE void scrolled(double from, double to, double bottom);

    void addDetails() override;
    void goBack() override;

signals:
    void barsShownChanged();
    void serviceFound(int row);

protected:
    void initialize() override;
    void activate() override;
    void deactivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void linkRatings(const Ref<ServiceBase>& item) override;

private:
    void setUpFilter();
    void setUpMarkAll();
    void setUpSearch();
    void startAt(const routes::StartPlace& place);
    void applyFilter();
    void barcodeScanned(const BarcodeScannedEvent& event);
    void searchKeyboardChanged();
    void showBars(bool shown);
    void closeTools();

    SidePanel& filterPanel() const;
    SidePanel& markAllPanel() const;
    PopUp& searchDropDown() const;
    QQuickItem& searchInput() const;

    ServiceFilter m_filter{inspection()};
    MarkAllChoices m_markAllChoices;
    RowModel<SearchResult> m_searchResults{
        {"name", &SearchResult::name}, {"isHeader", &SearchResult::isHeader}, {"glyph", &SearchResult::glyph}};
    Subscription m_serviceChanges;
    Timer m_searchFocus;
    ScrollHide m_scrollHide;
    bool m_barsShown = true;
};

} // namespace vz
