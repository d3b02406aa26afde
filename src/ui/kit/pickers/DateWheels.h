#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace vz {

/// What the wheels of a date spinner show, and how turning one changes the moment.
class DateWheels {
public:
    /// A Date wheel runs through whole days, so that a date and a time fit side by side.
    enum class Part { Year, Month, Day, Date, Hour, Minute, Meridiem };

    struct Wheel {
        QStringList labels;
        int index = 0;
        bool wraps = false;
    };

    DateWheels() = default;
    /// The ranges lie around `start`, whose minute has a row even if it falls between two steps. A day of the Date
    /// wheel outside `currentYear` (by default that of `start`) names its year.
    DateWheels(const QDateTime& start, int minuteStep, const QLocale& locale, int currentYear = 0);

    /// The parts of "date", "time" or "dateAndTime", in the locale's order.
    QList<Part> partsOf(const QString& displayMode) const;
    Wheel wheel(Part part) const;
    /// A day that the new month lacks becomes its last.
    void turn(Part part, int index);

    QDateTime moment() const { return m_moment; }

private:
    QList<Part> dateParts() const;
    bool hasMeridiem() const;

    QLocale m_locale;
    QDate m_start;
    int m_currentYear = 0;
    QDateTime m_moment;
    QList<int> m_minutes;
};

} // namespace vz
