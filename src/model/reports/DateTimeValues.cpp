/*
 * Keeps a local date and time as separate numbers, with a text that follows the date parts.
 * Changing a part through its setter runs an effect that marks the date or the time dirty, and a
 * date part also rebuilds the text. setDate() and copyDateTimeValues() go round these effects.
 */
#include "model/reports/DateTimeValues.h"

namespace vz {

VZ_DEFINE_RECORD(DateTimeValues)

QDateTime DateTimeValues::date() const
{
    const QDate day(m_year, m_month, m_dayOfMonth);
    const QTime time(m_hourIn24Format, m_minute);
    if (!day.isValid() || !time.isValid())
        return {};
    // By way of the epoch, since a time from elsewhere may fall into the hour that the clocks skip here.
    return QDateTime::fromMSecsSinceEpoch(QDateTime(day, time).toMSecsSinceEpoch());
}

void DateTimeValues::setDate(const QDateTime& value)
{
    // Read before the parts change, so that the notification can carry both the old and the new
    // value.
    const QDateTime before = date();
    if (!value.isValid() || value == before)
        return;

    const QDateTime local = value.toLocalTime();
    // Writes the members directly, since the setters would rebuild the text and raise the dirty
    // flags. Seconds are dropped.
    local.date().getDate(&m_year, &m_month, &m_dayOfMonth);
    m_hourIn24Format = local.time().hour();
    m_minute = local.time().minute();
    notify("date", before, date());
}

Ref<DateTimeValues> DateTimeValues::getCopyOfSelf() const
{
    // The copy starts with both dirty flags false, whatever they are here.
    auto copy = make<DateTimeValues>();
    copy->copyDateTimeValues(*this);
    return copy;
}

void DateTimeValues::copyDateTimeValues(const DateTimeValues& other)
{
    for (const Field& field : staticRecordType().fields()) {
        if (field.isStored())
            field.restore(*this, field.read(other));
    }
}

void DateTimeValues::rebuildText()
{
    // Month 3, day 7 and year 2024 give "03/07/2024".
    setDateAsString(QString::asprintf("%02d/%02d/%d", m_month, m_dayOfMonth, m_year));
    // Set here as well, so that it holds whether or not the text's setter runs textChanged().
    m_dirtyDate = true;
}

void DateTimeValues::yearChanged()
{
    rebuildText();
}

void DateTimeValues::monthChanged()
{
    rebuildText();
}

void DateTimeValues::dayChanged()
{
    rebuildText();
}

void DateTimeValues::hourChanged()
{
    m_dirtyTime = true;
}

void DateTimeValues::minuteChanged()
{
    m_dirtyTime = true;
}

void DateTimeValues::textChanged()
{
    m_dirtyDate = true;
}

} // namespace vz
