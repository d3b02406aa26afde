#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A local date and time held as its parts; January is month 1.
class DateTimeValues : public Record {
    VZ_RECORD(DateTimeValues, Record)
    VZ_FIELD_WITH_EFFECT(int, year, setYear, yearChanged)
    VZ_FIELD_WITH_EFFECT(int, month, setMonth, monthChanged)
    VZ_FIELD_WITH_EFFECT(int, dayOfMonth, setDayOfMonth, dayChanged)
    VZ_FIELD_WITH_EFFECT(int, hourIn24Format, setHourIn24Format, hourChanged)
    VZ_FIELD_WITH_EFFECT(int, minute, setMinute, minuteChanged)
    /// Follows the three date parts as MM/DD/YYYY. Setting it leaves them alone.
    VZ_FIELD_WITH_EFFECT(QString, dateAsString, setDateAsString, textChanged)
    /// Sets the five parts, and leaves the text and the dirty flags alone.
    VZ_INPUT(QDateTime, date, setDate)

public:
    /// Invalid while the parts name no day and time.
    QDateTime date() const;

    bool dirtyDate() const { return m_dirtyDate; }
    bool dirtyTime() const { return m_dirtyTime; }

    Ref<DateTimeValues> getCopyOfSelf() const;
    /// Takes the parts and the text, without telling the observers or touching the dirty flags.
    void copyDateTimeValues(const DateTimeValues& other);

private:
    void rebuildText();

    bool m_dirtyDate = false;
    bool m_dirtyTime = false;
};

} // namespace vz
