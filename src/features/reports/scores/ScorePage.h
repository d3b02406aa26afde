/*
 * Pairs a report with the chart made from it. The texts are computed on each read, and one signal
 * covers them all.
 */
#pragma once

#include "features/reports/charts/ChartData.h"
#include "model/reports/AverageInspectionReport.h"

namespace vz {

/// What the page of one average-score report says and draws.
class ScorePage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A ScorePagesView owns it")
    Q_PROPERTY(QString goalLine READ goalLine NOTIFY changed)
    Q_PROPERTY(QString inspectionsLine READ inspectionsLine NOTIFY changed)
    Q_PROPERTY(QString sublocationLine READ sublocationLine NOTIFY changed)
    Q_PROPERTY(QString sectionLine READ sectionLine NOTIFY changed)
    Q_PROPERTY(vz::ChartData* chart READ chart CONSTANT)
public:
    /// Null empties the page.
    void setData(Ref<AverageInspectionReport> report);

    // Not a property of the page: ScorePagesView reads it for the page in front.
    QString title() const;
    QString goalLine() const;
    QString inspectionsLine() const;
    QString sublocationLine() const;
    QString sectionLine() const;
    // The same chart object for the page's whole life; setData changes its contents, which is why
    // the property is constant.
    ChartData* chart() { return &m_chart; }

signals:
    void changed();

private:
    bool isPercentage() const;
    Bar barOf(const AverageInspectionScore& score) const;

    // Null until setData is given a report, so the getters have to allow for that.
    Ref<AverageInspectionReport> m_report;
    ChartData m_chart;
};

} // namespace vz
