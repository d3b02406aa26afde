/*
 * Derives the lists to choose from out of the entries and turns the chosen positions into
 * criteria, which test one entry at a time. Sections depend on the chosen sublocation, so their
 * list is rebuilt whenever that changes.
 */
#include "features/reports/timetracking/TimeTrackingFilterForm.h"

#include "features/reports/filter/FilterChoices.h"
#include "features/reports/timetracking/EntryTexts.h"

namespace vz {

bool TimeTrackingFilterForm::Criteria::operator()(const Ref<TimeTrackingEntry>& entry) const
{
    const QDate day = scanTimeOf(*entry).date();
    // An entry without a valid time passes only if neither day is set. Both days are inclusive.
    return admits(employee, entry->badgeNameLastThenFirst()) && admits(sublocation, entry->subLocationName())
           && admits(section, entry->sectionName()) && (firstDay.isNull() || (day.isValid() && day >= firstDay))
           && (lastDay.isNull() || (day.isValid() && day <= lastDay));
}

void TimeTrackingFilterForm::setEntries(const RefList<TimeTrackingEntry>& entries)
{
    m_entries = entries;
    m_employees = choicesOf(u"air.prompt.AnyAll"_s, entries, &TimeTrackingEntry::badgeNameLastThenFirst);
    m_sublocations = choicesOf(u"prompt.NoneSublocation"_s, entries, &TimeTrackingEntry::subLocationName);
    emit entriesChanged();
    // The old positions refer to the former lists, so they are reset once the new ones are in
    // place.
    clearFilter();
}

void TimeTrackingFilterForm::clearFilter()
{
    m_employeeIndex = 0;
    m_startDate = m_endDate = {};
    // Goes through the setter to rebuild the sections, and its signal also announces the employee
    // and dates reset above.
    setSublocationIndex(0);
}

void TimeTrackingFilterForm::setSublocationIndex(int index)
{
    m_sublocationIndex = index;
    m_sectionIndex = 0;
    const QString sublocation = chosen(m_sublocations, index);
    m_sections = choicesOf(u"prompt.NoneSection"_s, m_entries.all(), [&](const TimeTrackingEntry& entry) {
        // At index 0 each entry yields a null string, so no section name is offered until a
        // sublocation is chosen.
        return index > 0 && entry.subLocationName() == sublocation ? entry.sectionName() : QString();
    });
    emit sectionsChanged();
    emit choiceChanged();
}

TimeTrackingFilterForm::Criteria TimeTrackingFilterForm::criteria() const
{
    // The dates lose their time of day here, so the comparison is by whole days.
    return {chosen(m_employees, m_employeeIndex), chosen(m_sublocations, m_sublocationIndex),
            chosen(m_sections, m_sectionIndex), m_startDate.date(), m_endDate.date()};
}

} // namespace vz
