/*
 * Joins a detail list, the rows drawn from it and a filter form. Choices made in the form have no
 * effect on the rows until applyFilter copies them into the applied criteria.
 */
#pragma once

#include "features/reports/past/PastInspectionServiceFilter.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The services and tracking items of a past inspection with their ratings.
class ViewOnlyServicesView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* details READ details CONSTANT)
    Q_PROPERTY(vz::PastInspectionServiceFilter* filter READ filter CONSTANT)
    Q_PROPERTY(bool isFiltered READ isFiltered NOTIFY filterApplied)
public:
    ViewOnlyServicesView();

    Q_INVOKABLE void applyFilter();
    Q_INVOKABLE void listItemSelected(int index);

    ListModel* details() { return &m_rows; }
    PastInspectionServiceFilter* filter() { return &m_filter; }
    // Compares what was applied, not what the form currently shows, with criteria that choose
    // nothing.
    bool isFiltered() const { return m_applied != PastInspectionServiceFilter::Criteria(); }

signals:
    void filterApplied();

protected:
    void initialize() override;

private:
    RefList<PastInspectionDetail> m_details;
    // Declared after the list it follows, and so destroyed before it.
    RowModel<Ref<PastInspectionDetail>> m_rows;
    PastInspectionServiceFilter m_filter;
    PastInspectionServiceFilter::Criteria m_applied;
};

} // namespace vz
