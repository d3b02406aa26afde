#pragma once

#include "model/reports/TimeTrackingEntry.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace vz {

/// The choices that narrow the time-tracking report. The first entry of each list restricts nothing.
class TimeTrackingFilterForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The report owns it")
    Q_PROPERTY(QStringList employees MEMBER m_employees NOTIFY entriesChanged)
    Q_PROPERTY(QStringList sublocations MEMBER m_sublocations NOTIFY entriesChanged)
    Q_PROPERTY(QStringList sections MEMBER m_sections NOTIFY sectionsChanged)
    Q_PROPERTY(int employeeIndex MEMBER m_employeeIndex NOTIFY choiceChanged)
    Q_PROPERTY(int sublocationIndex MEMBER m_sublocationIndex WRITE setSublocationIndex NOTIFY choiceChanged)
    Q_PROPERTY(int sectionIndex MEMBER m_sectionIndex NOTIFY choiceChanged)
    Q_PROPERTY(QDateTime startDate MEMBER m_startDate NOTIFY choiceChanged)
    Q_PROPERTY(QDateTime endDate MEMBER m_endDate NOTIFY choiceChanged)
public:
    /// The choices as they stood at one moment. What is null restricts nothing; both days count whole.
    struct Criteria {
        QString employee;
        QString sublocation;
        QString section;
        QDate firstDay;
        QDate lastDay;

        bool operator()(const Ref<TimeTrackingEntry>& entry) const;
        bool operator==(const Criteria&) const = default;
    };

    /// Offers the values of `entries`, also once a filter hides some of them, and clears the choices.
    void setEntries(const RefList<TimeTrackingEntry>& entries);
    Q_INVOKABLE void clearFilter();
    /// Also offers that sublocation's sections, with none chosen.
    void setSublocationIndex(int index);

    Criteria criteria() const;

signals:
    void entriesChanged();
    void sectionsChanged();
    void choiceChanged();

private:
    RefList<TimeTrackingEntry> m_entries;
    QStringList m_employees;
    QStringList m_sublocations;
    QStringList m_sections;
    int m_employeeIndex = 0;
    int m_sublocationIndex = 0;
    int m_sectionIndex = 0;
    QDateTime m_startDate;
    QDateTime m_endDate;
};

} // namespace vz
