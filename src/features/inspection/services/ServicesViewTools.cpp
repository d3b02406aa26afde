/*
 * Connects the filter, barcode scans, the search and mark-all to the services view. Breadcrumbs,
 * scans and search results all change the place in the filter and then go through applyFilter,
 * which asks for the details to be added before it renews the breadcrumbs. While the filter panel
 * is open, changes wait in the filterChanged flag until it closes. Choosing a service in the
 * search leaves the filter alone and only signals its row.
 */
#include "features/inspection/PlaceChoices.h"
#include "features/inspection/services/ServicesView.h"
#include "shell/InspectionEvents.h"
#include "shell/scanning/BarcodeScannerUtil.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/kit/panels/SidePanel.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

#include <QGuiApplication>
#include <QInputMethod>

namespace vz {

using namespace std::chrono_literals;
using enum FilterResultType;

// The filter.

void ServicesView::setUpFilter()
{
    listen<DetailsAdded>([this] { m_filter.updateFilter(); });
    listen<BarcodeScannedEvent>([this](const BarcodeScannedEvent& event) { barcodeScanned(event); });
    connect(&filterPanel(), &SidePanel::aboutToOpen, this, [this] {
        dispatch(CloseToast{});
        // On a phone the flag then tells whether anything changed during this opening, so closing
        // an untouched panel applies nothing. On a tablet an earlier change stays pending.
        if (!stage().isTablet())
            m_filter.filterChanged = false;
    });
    connect(&filterPanel(), &SidePanel::closed, this, [this] {
        if (m_filter.filterChanged)
            applyFilter();
    });
}

// Also without a start place, or a reopened inspection would go on rating at its stored place unseen.
void ServicesView::startAt(const routes::StartPlace& place)
{
    m_filter.setIndex(SUBLOCATION, place.sublocationIndex);
    m_filter.setIndex(SECTION, place.sectionIndex);
    m_filter.setIndex(AREA, place.areaIndex);
    m_filter.updateFilter();
    m_filter.updateBreadcrumbs();
    // A place with any choice counts as a change, while the default place leaves nothing to apply.
    m_filter.filterChanged = place != routes::StartPlace{};
}

// The inspection view commits at the old place, and only then lets the filter move it.
void ServicesView::applyFilter()
{
    dispatch(AddDetails{});
    m_filter.updateBreadcrumbs();
}

void ServicesView::removeBreadcrumb(int row)
{
    if (!m_filter.holdsBreadcrumb(row))
        return;
    // Index 0 drops the choice of that type; the other types keep theirs.
    m_filter.setIndex(m_filter.breadcrumbType(row), 0);
    applyFilter();
}

void ServicesView::scan()
{
    dispatch(OpenScanner{});
}

void ServicesView::barcodeScanned(const BarcodeScannedEvent& event)
{
    const auto place = scannedPlace(this, *inspection(), event);
    if (!place)
        return;
    const QString& type = event.result->type;
    if (BarcodeScannerUtil::isSublocation(type) || BarcodeScannerUtil::isSection(type))
        m_filter.choosePlace(*place, BarcodeScannerUtil::isSection(type));
    // Must be set before the panel closes below, because the handler for closing applies the
    // filter only if the flag is set.
    m_filter.filterChanged = true;

    // With the panel closed the place applies at once. On a phone an open panel is closed, which
    // applies it; on a tablet the panel stays open and the change waits until the user closes it.
    if (!filterPanel().isOpen())
        applyFilter();
    else if (!stage().isTablet())
        filterPanel().close();
}

// The search.

void ServicesView::setUpSearch()
{
    connect(&searchDropDown(), &PopUp::isOpenChanged, this, [this] {
        // The input gets the focus 100 ms after opening, not at once.
        if (searchDropDown().isOpen())
            return m_searchFocus.start(100ms, [this] { searchInput().forceActiveFocus(); });
        // Without this, a drop-down closed within the 100 ms would still hand the focus to its
        // input.
        m_searchFocus.stop();
        finishTyping(stage());
        // A service chosen from it hides the bars once it has closed.
        if (!m_barsShown && !stage().isTablet())
            showBars(true);
    });
    // Clears the text only once the drop-down has closed, so the next search starts empty.
    connect(&searchDropDown(), &PopUp::closed, this, [this] { searchInput().setProperty("text", QString()); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, &ServicesView::searchKeyboardChanged);
}

void ServicesView::search(const QString& text)
{
    // Searches the same list that the view shows, so a service's index in the results is also its
    // row. Blank text yields no rows and so empties the model.
    m_searchResults.setRows(searchServices(text, m_filter, inspection()->serviceList()));
}

void ServicesView::chooseSearchResult(int row)
{
    if (!m_searchResults.holds(row))
        return;
    // A copy, so that the choice survives whatever closing does to the rows.
    const SearchResult result = m_searchResults.at(row);
    searchDropDown().close();
    if (result.type != SERVICE) {
        m_filter.setIndex(result.type, result.index);
        return applyFilter();
    }
    // Comes after closing, since the handler for closing shows hidden bars again and would undo
    // this.
    if (!stage().isTablet())
        showBars(false);
    emit serviceFound(result.index);
}

void ServicesView::searchKeyboardChanged()
{
    if (QGuiApplication::inputMethod()->isVisible() || !searchDropDown().isOpen())
        return;
    finishTyping(stage());
    // Hiding the keyboard with nothing typed ends the search. With text the drop-down stays open,
    // so that a result can still be chosen.
    if (searchInput().property("text").toString().trimmed().isEmpty())
        searchDropDown().close();
}

// Mark-all.

void ServicesView::setUpMarkAll()
{
    connect(&markAllPanel(), &SidePanel::aboutToOpen, this, [this] {
        dispatch(CloseToast{});
        // Starts afresh from the inspection at each opening, so choices from an earlier one do not
        // linger.
        m_markAllChoices.reset(*inspection());
    });
}

void ServicesView::applyMarkAll()
{
    markAllPanel().close();
    markAll(inspection()->serviceList(), m_markAllChoices.ratingMap(), m_markAllChoices.context());
}

void ServicesView::confirmClearAll()
{
    // Runs only once the user confirms; until then the panel stays open and the ratings stay as
    // they are.
    const auto clear = [this] {
        markAllPanel().close();
        clearAll(inspection()->serviceList());
    };
    confirm(this,
            {.icon = IconText::alert,
             .title = Texts::get(u"air.services.ClearAll"_s),
             .message = Texts::get(u"air.services.ClearAllQuestion"_s),
             .okLabel = Texts::get(u"prompt.Clear"_s),
             .warns = true},
            {this, clear});
}

} // namespace vz
