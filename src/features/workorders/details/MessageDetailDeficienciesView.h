#pragma once

#include "features/workorders/details/DetailRoutes.h"
#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// The deficiencies that an inspection has reported in one thread entry, by area.
class MessageDetailDeficienciesView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* rows READ rows CONSTANT)
public:
    ListModel* rows() { return &m_rows; }

protected:
    void initialize() override { m_rows.setRows(viewData(routes::messageDeficiencies)); }

private:
    RowModel<DeficiencyRow> m_rows{
        {"area", &DeficiencyRow::area}, {"labels", &DeficiencyRow::labels}, {"values", &DeficiencyRow::values}};
};

} // namespace vz
