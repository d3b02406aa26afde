/*
 * Keeps one moment and derives the labels and the index of every wheel from it. wheel() describes
 * a part for the current moment, and turn() moves the moment by the difference between the new row
 * and the current one. The year and date ranges stay fixed around the start, however far the
 * moment moves. The locale's short formats decide the order of the parts and whether there is a
 * meridiem.
 */
#include "ui/kit/pickers/DateWheels.h"

#include "platform/Literals.h"

#include <algorithm>

namespace vz {
namespace {

constexpr int yearsEitherWay = 50;
constexpr int daysEitherWay = 366;

template <typename Label>
QStringList labelsOf(int count, Label labelOf)
{
    QStringList labels;
    for (int index = 0; index < count; ++index)
        labels.append(labelOf(index));
    return labels;
}

QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, u'0');
}

} // namespace

DateWheels::DateWheels(const QDateTime& start, int minuteStep, const QLocale& locale, int currentYear)
    : m_locale(locale), m_start(start.date()), m_currentYear(currentYear ? currentYear : start.date().year()),
      m_moment(start)
{
    for (int minute = 0; minute < 60; ++minute) {
        // A start at 10:07 with steps of 5 gives the rows 0, 5, 7, 10 and so on, so wheel() finds
        // the row of the starting minute.
        if (minute % minuteStep == 0 || minute == start.time().minute())
            m_minutes.append(minute);
    }
}

QList<DateWheels::Part> DateWheels::partsOf(const QString& displayMode) const
{
    if (displayMode == "date"_L1)
        return dateParts();
    QList<Part> parts{Part::Hour, Part::Minute};
    if (displayMode == "dateAndTime"_L1)
        parts.prepend(Part::Date);
    if (hasMeridiem())
        parts.append(Part::Meridiem);
    return parts;
}

DateWheels::Wheel DateWheels::wheel(Part part) const
{
    const QDate date = m_moment.date();
    const QTime time = m_moment.time();
    switch (part) {
    case Part::Year: {
        // A start in 2024 gives 101 rows from 1974 to 2074, with 2024 at index 50.
        const int first = m_start.year() - yearsEitherWay;
        return {labelsOf(2 * yearsEitherWay + 1, [&](int i) { return QString::number(first + i); }),
                date.year() - first};
    }
    case Part::Month:
        return {labelsOf(12, [&](int i) { return m_locale.standaloneMonthName(i + 1); }), date.month() - 1, true};
    case Part::Day:
        return {labelsOf(date.daysInMonth(), [](int i) { return QString::number(i + 1); }), date.day() - 1, true};
    case Part::Date: {
        const QDate first = m_start.addDays(-daysEitherWay);
        const QList<Part> order = dateParts();
        // The day goes before the month if the short format has it so, or if that begins with the
        // year.
        const QString format = order.indexOf(Part::Day) < order.indexOf(Part::Month) || order.first() == Part::Year
                                   ? u"ddd d MMM"_s
                                   : u"ddd MMM d"_s;
        const auto labelOf = [&](int i) {
            const QDate day = first.addDays(i);
            return m_locale.toString(day, day.year() == m_currentYear ? format : format + " yyyy"_L1);
        };
        return {labelsOf(2 * daysEitherWay + 1, labelOf), int(first.daysTo(date))};
    }
    case Part::Hour:
        // Noon and midnight are both row 0, labelled 12; 15:00 is row 3.
        if (hasMeridiem())
            return {labelsOf(12, [](int i) { return QString::number(i == 0 ? 12 : i); }), time.hour() % 12, true};
        return {labelsOf(24, twoDigits), time.hour(), true};
    case Part::Minute:
        return {labelsOf(int(m_minutes.size()), [&](int i) { return twoDigits(m_minutes[i]); }),
                int(m_minutes.indexOf(time.minute())), true};
    case Part::Meridiem:
        return {{m_locale.amText(), m_locale.pmText()}, time.hour() / 12};
    }
    return {};
}

void DateWheels::turn(Part part, int index)
{
    QDate date = m_moment.date();
    int hour = m_moment.time().hour();
    int minute = m_moment.time().minute();
    // Differences keep a wrapping wheel within its unit: from December (11) to January (0) is -11
    // months, so the year stays. In the same way the hour wheel keeps the half of the day: at
    // 15:00, row 5 adds 2 and gives 17:00.
    const int rows = index - wheel(part).index;
    switch (part) {
    case Part::Year:
        date = date.addYears(rows);
        break;
    case Part::Month:
        date = date.addMonths(rows);
        break;
    case Part::Day:
    case Part::Date:
        date = date.addDays(rows);
        break;
    case Part::Hour:
        hour += rows;
        break;
    case Part::Minute:
        // Looked up rather than added, because the extra starting minute makes the rows uneven.
        minute = m_minutes.at(index);
        break;
    case Part::Meridiem:
        // From AM to PM is one row: 3:00 becomes 15:00.
        hour += 12 * rows;
        break;
    }
    // Keeps the time spec, so a UTC date stays in UTC.
    const QDateTime turned(date, QTime(hour, minute), m_moment.timeSpec());
    // The hour that is skipped when the clocks go forward does not exist.
    m_moment = turned.isValid() ? turned : QDateTime(date, QTime(hour + 1, minute));
}

QList<DateWheels::Part> DateWheels::dateParts() const
{
    const QString format = m_locale.dateFormat(QLocale::ShortFormat);
    QList<Part> parts{Part::Year, Part::Month, Part::Day};
    // Sorts by where each letter first occurs: "M/d/yy" gives month, day, year.
    std::ranges::sort(parts, {}, [&](Part part) {
        return format.indexOf(part == Part::Year ? u'y' : part == Part::Month ? u'M' : u'd');
    });
    return parts;
}

bool DateWheels::hasMeridiem() const
{
    // Looks for the AM/PM marker of the format, in either case.
    return m_locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive);
}

} // namespace vz
