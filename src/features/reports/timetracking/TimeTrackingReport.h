/*
 * Keeps the scans, their rows and the filter form together. The form holds choices in the making,
 * while m_applied holds those in force, and the two may differ until applyFilter is called.
 */
#pragma once

#include "features/reports/ReportRoutes.h"
#include "features/reports/timetracking/TimeTrackingFilterForm.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The badge scans of a location, in the order given.
class TimeTrackingReport : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* timeTrackingEntries READ timeTrackingEntries CONSTANT)
    Q_PROPERTY(vz::TimeTrackingFilterForm* filter READ filter CONSTANT)
    Q_PROPERTY(bool isFiltered READ isFiltered NOTIFY filterApplied)
    Q_PROPERTY(bool isStoredCopy READ isStoredCopy CONSTANT)
public:
    TimeTrackingReport();

    Q_INVOKABLE void applyFilter();
    Q_INVOKABLE void viewTimeTrackingEntry(int index);

    ListModel* timeTrackingEntries() { return &m_rows; }
    TimeTrackingFilterForm* filter() { return &m_filter; }
    // True once the criteria in force restrict anything, whatever the form shows meanwhile.
    bool isFiltered() const { return m_applied != TimeTrackingFilterForm::Criteria(); }
    // Read from the view data each time, not kept in a member.
    bool isStoredCopy() const { return viewData(routes::timeTracking).isStoredCopy; }

signals:
    /// Not for the same choices again.
    void filterApplied();

protected:
    void initialize() override;

private:
    RefList<TimeTrackingEntry> m_entries;
    // Holds the texts' source entries; it comes after m_entries, which it follows, and so is
    // destroyed first.
    RowModel<Ref<TimeTrackingEntry>> m_rows;
    TimeTrackingFilterForm m_filter;
    TimeTrackingFilterForm::Criteria m_applied;
};

} // namespace vz
