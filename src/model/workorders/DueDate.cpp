/*
 * Converts a due date to the server's two texts and back, without shifting the clock reading by
 * any time zone.
 */
#include "model/workorders/DueDate.h"

#include "platform/Literals.h"

#include <QLocale>

namespace vz {

namespace {

// Both directions share these patterns and the C locale, so the texts survive a round trip.
constexpr auto datePattern = "MM/dd/yyyy"_L1;
constexpr auto timePattern = "hh:mm AP"_L1;

} // namespace

DueDateText DueDateText::of(const QDateTime& dueDate)
{
    // 13:30 UTC becomes "01:30 PM"; seconds are dropped.
    const QDateTime fields = dueDate.toUTC();
    return {QLocale::c().toString(fields.date(), datePattern), QLocale::c().toString(fields.time(), timePattern)};
}

QDateTime DueDateText::toDueDate() const
{
    const QDate day = QLocale::c().toDate(date, datePattern);
    const QTime hour = QLocale::c().toTime(time, timePattern);
    return day.isValid() && hour.isValid() ? QDateTime(day, hour, Qt::UTC) : QDateTime();
}

} // namespace vz
