/*
 * Stores the date through take(), which also turns the wheels to it and emits change() once the
 * component is complete, so initial values stay silent.
 */
#include "ui/kit/pickers/DatePickerButton.h"

namespace vz {

void DatePickerButton::setSelectedDate(const QDateTime& date)
{
    // Only here is an equal date passed over; OK and clear() signal regardless.
    if (date != m_selectedDate)
        take(date);
}

void DatePickerButton::clear()
{
    close();
    take({});
}

void DatePickerButton::setDateSpinner(DateSpinner* dateSpinner)
{
    m_dateSpinner = dateSpinner;
    connect(dateSpinner, &DateSpinner::settled, this, &DatePickerButton::handleSettled);
    emit dateSpinnerChanged();
}

void DatePickerButton::showChoice()
{
    if (m_dateSpinner)
        m_dateSpinner->setSelectedDate(m_selectedDate);
}

void DatePickerButton::take(const QDateTime& date)
{
    m_selectedDate = date;
    showChoice();
    emit selectedDateChanged();
    if (isComponentComplete())
        emit change();
}

} // namespace vz
