/*
 * Lists an inspection's details and narrows them on request. The details feed both the rows and
 * the filter form, and applyFilter carries the form's choices back to the details.
 */
#include "features/reports/past/ViewOnlyServicesView.h"

#include "features/reports/past/PastFacts.h"
#include "features/reports/past/PastRoutes.h"

namespace vz {

ViewOnlyServicesView::ViewOnlyServicesView()
    : m_rows{{"text", [](const auto& line) { return rowTextOf(*line); }},
             {"isTrackingItem", [](const auto& line) { return isTrackingItem(*line); }},
             {"abbreviation", [](const auto& line) { return ratingAbbreviationOf(*line); }},
             {"colorHex", [](const auto& line) { return ratingColorOf(*line); }}}
{}

void ViewOnlyServicesView::applyFilter()
{
    // The exchange stores the new criteria and yields the former ones, so applying unchanged
    // choices neither filters again nor signals.
    if (std::exchange(m_applied, m_filter.criteria()) == m_filter.criteria())
        return;
    m_details.setFilter(PastInspectionServiceFilter::keeping(m_applied, m_details));
    emit filterApplied();
}

void ViewOnlyServicesView::listItemSelected(int index)
{
    // The index counts the rows on display, so it is checked against and looked up in m_rows, not
    // m_details.
    if (index >= 0 && index < m_rows.count())
        push(routes::pastInspectionDetail(m_rows.at(index)));
}

void ViewOnlyServicesView::initialize()
{
    m_details.assign(viewData(routes::viewOnlyServices));
    m_rows.follow(m_details);
    m_filter.setDetails(m_details);
}

} // namespace vz
