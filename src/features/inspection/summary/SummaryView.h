/*
 * Exposes the scores as finished texts for QML to bind to. activate() fills all four and then
 * emits scoresChanged once, the notifier they share, so that bindings read a matching set.
 */
#pragma once

#include "features/inspection/InspectionTab.h"

namespace vz {

/// The Summary tab: the four scores, computed each time it is shown.
class SummaryView : public vz::InspectionTab {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString locationName READ locationName CONSTANT)
    Q_PROPERTY(QString serviceDefaultScore MEMBER m_serviceDefaultScore NOTIFY scoresChanged)
    Q_PROPERTY(QString serviceNAScore MEMBER m_serviceNAScore NOTIFY scoresChanged)
    Q_PROPERTY(QString tiDefaultScore MEMBER m_tiDefaultScore NOTIFY scoresChanged)
    Q_PROPERTY(QString tiNAScore MEMBER m_tiNAScore NOTIFY scoresChanged)
public:
    using InspectionTab::InspectionTab;

    QString locationName() const { return inspection().serviceLocation()->name(); }

signals:
    void scoresChanged();

protected:
    void activate() override;

private:
    // Empty until activate() has first found a service list; a null list leaves them as they were.
    QString m_serviceDefaultScore;
    QString m_serviceNAScore;
    QString m_tiDefaultScore;
    QString m_tiNAScore;
};

} // namespace vz
