/*
 * Shows the scans handed over by the route and opens one on selection. The entries feed the rows
 * and the filter form; applyFilter sends the form's criteria back to the entries, and the rows
 * follow.
 */
#include "features/reports/timetracking/TimeTrackingReport.h"

#include "features/reports/ReportRoutes.h"
#include "features/reports/timetracking/EntryTexts.h"
#include "ui/kit/dialogs/Notices.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

TimeTrackingReport::TimeTrackingReport()
    : m_rows{{"text", [](const auto& entry) { return scanTimeText(*entry); }},
             {"message", [](const auto& entry) { return scanMessage(*entry); }}}
{}

void TimeTrackingReport::applyFilter()
{
    // Stores the new criteria and compares the former ones with them, so a repeated choice stops
    // here.
    if (std::exchange(m_applied, m_filter.criteria()) == m_filter.criteria())
        return;
    m_entries.setFilter(m_applied);
    m_entries.refresh();
    emit filterApplied();
}

void TimeTrackingReport::viewTimeTrackingEntry(int index)
{
    // Positions refer to the filtered rows, hence the lookup in m_rows.
    if (index >= 0 && index < m_rows.count())
        push(routes::timeTrackingEntry(m_rows.at(index)));
}

void TimeTrackingReport::initialize()
{
    m_entries.assign(viewData(routes::timeTracking).entries);
    m_rows.follow(m_entries);
    m_filter.setEntries(m_entries);

    constexpr int limit = Constants::TIME_TRACKING_ENTRY_AMOUNT_LIMIT;
    // A list exactly as long as the limit is taken as having reached it, and the user is told so.
    if (m_entries.size() == limit) {
        showMessage(this, {.icon = IconText::information,
                           .message = Texts::get(u"air.prompt.TimeTrackingLimitReached"_s, {QString::number(limit)})});
    }
}

} // namespace vz
