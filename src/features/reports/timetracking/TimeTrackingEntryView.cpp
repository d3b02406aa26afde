/*
 * Lays out one scan as name and value rows, in the order in which they are added.
 */
#include "features/reports/timetracking/TimeTrackingEntryView.h"

#include "features/reports/ReportRoutes.h"
#include "features/reports/timetracking/EntryTexts.h"
#include "ui/theme/Texts.h"

namespace vz {

namespace {

QString lastThenFirst(const QString& lastName, const QString& firstName)
{
    // A comma needs both names: "Doe" and "Jo" give "Doe, Jo", while "Doe" alone stays "Doe", as
    // the other part adds nothing.
    return lastName.isEmpty() || firstName.isEmpty() ? lastName + firstName : lastName + ", "_L1 + firstName;
}

} // namespace

void TimeTrackingEntryView::initialize()
{
    const auto entry = viewData(routes::timeTrackingEntry);
    // Without an entry the page has no rows.
    if (!entry)
        return;

    const auto add = [this](const QString& key, const QString& value) { m_fields.append({Texts::get(key), value}); };
    add(u"prompt.EmployeeContractor"_s, lastThenFirst(entry->badgeLastName(), entry->badgeFirstName()));
    add(u"prompt.SubLocation"_s, entry->subLocationName());
    add(u"prompt.Section"_s, entry->sectionName());
    add(u"prompt.Type"_s, scanTypeText(*entry));
    // An entry without a valid time gets no time row, whereas the other rows are added even when
    // their value is empty.
    if (scanTimeOf(*entry).isValid())
        add(u"prompt.DateTime"_s, scanTimeText(*entry));
    add(u"prompt.Scanner"_s, lastThenFirst(entry->scannerLastName(), entry->scannerFirstName()));
}

} // namespace vz
