/*
 * Builds the row of pages from a pair of reports and keeps track of the one in front. Scrolling
 * and refilling both go through setPageIndex, which keeps the index in range and signals.
 */
#include "features/reports/scores/ScorePagesView.h"

#include "platform/device/Device.h"

#include <cmath>

namespace vz {

void ScorePagesView::scrollHandler(double position)
{
    constexpr double reach = 20;
    // With a width of 400, position 810 leaves 10 and selects page 2, while 790 leaves 390 and
    // changes nothing.
    if (position <= (m_pages.count() - 1) * width() && std::fmod(position, width()) < reach)
        setPageIndex(qRound(position / width()));
}

QString ScorePagesView::title() const
{
    const ScorePage* page = m_pageIndex < m_pages.count() ? m_pages.at(m_pageIndex) : nullptr;
    return page ? page->title() : ownPageTitle();
}

int ScorePagesView::dotDiameter() const
{
    static const QMap<double, int> diameterByDpi{{640, 24}, {480, 20}, {320, 16}, {240, 12}};
    // Matches these densities exactly; any other gets 8.
    return diameterByDpi.value(Device::current().facts().screenDpi, 8);
}

void ScorePagesView::showPages(const routes::ScoreReports& reports)
{
    m_percentPage.setData(reports.percent);
    m_numericPage.setData(reports.numeric);
    m_isStoredCopy = reports.isStoredCopy;

    std::vector<ScorePage*> pages;
    // The null row stands for the screen's own page and comes first.
    if (!ownPageTitle().isNull())
        pages.push_back(nullptr);
    if (reports.percent)
        pages.push_back(&m_percentPage);
    if (reports.numeric)
        pages.push_back(&m_numericPage);
    m_pages.setRows(std::move(pages));
    // There may be fewer pages than before, so the index is fitted again. This also signals the
    // new title and stored-copy state.
    setPageIndex(m_pageIndex);
}

void ScorePagesView::setPageIndex(int index)
{
    // Without pages the upper bound is -1, and the outer max brings the index back to 0.
    m_pageIndex = std::max(0, std::min(index, m_pages.count() - 1));
    emit pageChanged();
}

} // namespace vz
