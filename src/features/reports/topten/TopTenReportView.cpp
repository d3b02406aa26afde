/*
 * Builds the bar chart from the report when the view is initialized, and reads the text lines from
 * the same view data on demand. A missing or empty report leaves the chart data as it was.
 */
#include "features/reports/topten/TopTenReportView.h"

#include "features/reports/ReportRoutes.h"
#include "features/reports/charts/ReportLines.h"

namespace vz {

namespace {

constexpr int longestTip = 300;

// Below 10 the axis gets the highest count itself and 1, so 4 gives {4, 1}. A highest count of 0
// is raised to 1.
ValueAxis countAxis(double highest)
{
    constexpr int fewestUncounted = 10;
    return highest < fewestUncounted ? ValueAxis{std::max(highest, 1.0), 1} : ValueAxis::covering(highest);
}

} // namespace

QString TopTenReportView::sublocationLine() const
{
    return sublocationLineOf(viewData(routes::topTen).report.get());
}

bool TopTenReportView::isStoredCopy() const
{
    return viewData(routes::topTen).isStoredCopy;
}

QString TopTenReportView::sectionLine() const
{
    return sectionLineOf(viewData(routes::topTen).report.get());
}

void TopTenReportView::initialize()
{
    const auto report = viewData(routes::topTen).report;
    if (!report || report->values().isEmpty())
        return;

    std::vector<Bar> bars;
    for (const auto& row : report->values())
        bars.push_back({double(row->num()), u"%1×"_s.arg(row->num()), row->service(), row->service().left(longestTip)});
    // Highest count first, equal counts in descending order of label. The axis takes its highest
    // value from the first bar, and must do so before the bars are moved away.
    std::ranges::sort(bars, std::greater(), [](const Bar& bar) { return std::tie(bar.value, bar.label); });
    const ValueAxis axis = countAxis(bars.front().value);
    m_chartData.show(std::move(bars), axis);
}

} // namespace vz
