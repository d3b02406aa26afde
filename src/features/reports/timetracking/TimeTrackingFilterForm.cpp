#include "features/reports/timetracking/TimeTrackingFilterForm.h"

#include "features/reports/timetracking/EntryTexts.h"
#include "model/TextOrder.h"
#include "ui/theme/Texts.h"

#include <QSet>

namespace vz {

namespace {

/// The text of `anyKey`, then the distinct texts that `field` gives for the entries, in order.
template <typename Field>
QStringList choicesOf(const QString& anyKey, const RefList<TimeTrackingEntry>& entries, Field field)
{
    QSet<QString> distinct;
    for (const auto& entry : entries)
        distinct.insert(std::invoke(field, *entry));
    distinct.remove(QString());

    const auto texts = List<QString>::from(distinct);
    TextOrder().sortList(texts);
    texts.prepend(Texts::get(anyKey));
    return texts.toQList();
}

QString chosen(const QStringList& choices, int index)
{
    return index > 0 ? choices.value(index) : QString();
}

bool admits(const QString& choice, const QString& text)
{
    return choice.isNull() || choice == text;
}

} // namespace

bool TimeTrackingFilterForm::Criteria::operator()(const Ref<TimeTrackingEntry>& entry) const
{
    const QDate day = scanTimeOf(*entry).date();
    return admits(employee, entry->badgeNameLastThenFirst()) && admits(sublocation, entry->subLocationName())
           && admits(section, entry->sectionName()) && (firstDay.isNull() || (day.isValid() && day >= firstDay))
           && (lastDay.isNull() || (day.isValid() && day <= lastDay));
}

void TimeTrackingFilterForm::setEntries(const RefList<TimeTrackingEntry>& entries)
{
    m_entries = entries;
    m_employees = choicesOf(u"air.prompt.AnyAll"_s, entries, &TimeTrackingEntry::badgeNameLastThenFirst);
    m_sublocations = choicesOf(u"prompt.None"_s, entries, &TimeTrackingEntry::subLocationName);
    emit entriesChanged();
    clearFilter();
}

void TimeTrackingFilterForm::clearFilter()
{
    m_employeeIndex = 0;
    m_startDate = m_endDate = {};
    setSublocationIndex(0);
}

void TimeTrackingFilterForm::setSublocationIndex(int index)
{
    m_sublocationIndex = index;
    m_sectionIndex = 0;
    const QString sublocation = chosen(m_sublocations, index);
    m_sections = choicesOf(u"prompt.None"_s, m_entries, [&](const TimeTrackingEntry& entry) {
        return index > 0 && entry.subLocationName() == sublocation ? entry.sectionName() : QString();
    });
    emit sectionsChanged();
    emit choiceChanged();
}

TimeTrackingFilterForm::Criteria TimeTrackingFilterForm::criteria() const
{
    return {chosen(m_employees, m_employeeIndex), chosen(m_sublocations, m_sublocationIndex),
            chosen(m_sections, m_sectionIndex), m_startDate.date(), m_endDate.date()};
}

} // namespace vz
