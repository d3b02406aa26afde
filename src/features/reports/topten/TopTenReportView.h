#pragma once

#include "features/reports/charts/ChartData.h"
#include "ui/navigation/View.h"

namespace vz {

/// The services that were most often rated deficient, the worst at the top.
class TopTenReportView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vz::ChartData* chartData READ chartData CONSTANT)
    Q_PROPERTY(QString sublocationLine READ sublocationLine CONSTANT)
    Q_PROPERTY(QString sectionLine READ sectionLine CONSTANT)
    Q_PROPERTY(bool isStoredCopy READ isStoredCopy CONSTANT)
public:
    ChartData* chartData() { return &m_chartData; }
    bool isStoredCopy() const;
    QString sublocationLine() const;
    QString sectionLine() const;

protected:
    void initialize() override;

private:
    ChartData m_chartData;
};

} // namespace vz
