#pragma once

#include "ui/kit/pickers/DateWheels.h"
#include "ui/kit/pickers/VZSpinnerList.h"

#include <QPointer>

#include <map>

namespace vz {

/// Wheels for a date, a time or both, in the order and the words of the device's locale. They show the fields of
/// the date that they were given, be those local or UTC.
class DateSpinner : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DateSpinnerBase)
    /// "date", "time" or "dateAndTime".
    Q_PROPERTY(QString displayMode MEMBER m_displayMode NOTIFY settingsChanged)
    Q_PROPERTY(int minStepSize MEMBER m_minStepSize NOTIFY settingsChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    /// The object name of each wheel: "year", "month", "day", "date", "hour", "minute" or "meridiem".
    Q_PROPERTY(QStringList wheelNames MEMBER m_wheelNames NOTIFY wheelNamesChanged)
public:
    explicit DateSpinner(QQuickItem* parent = nullptr);

    QDateTime selectedDate() const { return m_rules.moment(); }
    /// An invalid date shows today, or with a time the last step of the clock.
    void setSelectedDate(const QDateTime& date);
    /// While it is true, selectedDate() is not yet what the user means.
    bool isSpinning() const;

    /// Hands over the wheel that the skin has made for one of the names.
    Q_INVOKABLE void attach(const QString& name, QQuickItem* wheel);

signals:
    /// The user has turned a wheel, and it has come to rest.
    void settled();
    void selectedDateChanged();
    void settingsChanged();
    void wheelNamesChanged();

private:
    QDateTime present() const;
    void start();
    void show(DateWheels::Part part, VZSpinnerList& wheel) const;
    void follow(DateWheels::Part part, int index);

    DateWheels m_rules;
    QDateTime m_givenDate;
    QString m_displayMode;
    QStringList m_wheelNames;
    std::map<DateWheels::Part, QPointer<VZSpinnerList>> m_wheels;
    int m_minStepSize = 5;
};

} // namespace vz
