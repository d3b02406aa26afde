/*
 * Offers a scan as a list of name and value pairs, which the view fills once in initialize and
 * which doesn't change afterwards.
 */
#pragma once

#include "ui/models/RowModel.h"
#include "ui/navigation/View.h"

namespace vz {

/// One badge scan, field by field.
class TimeTrackingEntryView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ListModel* fields READ fields CONSTANT)
public:
    ListModel* fields() { return &m_fields; }

protected:
    void initialize() override;

private:
    struct NameValue {
        QString name;
        QString value;
    };

    RowModel<NameValue> m_fields{{"name", &NameValue::name}, {"value", &NameValue::value}};
};

} // namespace vz
