#pragma once

#include "features/reports/past/FactsView.h"

namespace vz {

/// All that is known about one line of a past inspection.
class PastInspectionDetailView : public vz::FactsView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemName MEMBER m_itemName NOTIFY itemNameChanged)
    Q_PROPERTY(vz::ListModel* properties READ properties CONSTANT)
public:
    ListModel* properties() { return &m_properties; }

signals:
    void itemNameChanged();

protected:
    void initialize() override;

private:
    QString m_itemName;
    FactRows m_properties;
};

} // namespace vz
