#pragma once

#include "ui/kit/pickers/DateSpinner.h"
#include "ui/kit/pickers/InlinePicker.h"

namespace vz {

/// A date, or none, that changes only on OK or Clear. The program's changes of it emit change() too.
class DatePickerButton : public vz::InlinePicker {
    Q_OBJECT
    QML_NAMED_ELEMENT(DatePickerButtonBase)
    /// Invalid for none.
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(vz::DateSpinner* dateSpinner READ dateSpinner WRITE setDateSpinner NOTIFY dateSpinnerChanged)
public:
    using InlinePicker::InlinePicker;

    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& date);

    /// What the Clear button does: removes the date and closes.
    Q_INVOKABLE void clear();

    DateSpinner* dateSpinner() const { return m_dateSpinner; }
    void setDateSpinner(DateSpinner* dateSpinner);

signals:
    void selectedDateChanged();
    void dateSpinnerChanged();

protected:
    bool isSpinning() const override { return m_dateSpinner->isSpinning(); }
    void showChoice() override;
    void takeChoice() override { take(m_dateSpinner->selectedDate()); }

private:
    void take(const QDateTime& date);

    QDateTime m_selectedDate;
    DateSpinner* m_dateSpinner = nullptr;
};

} // namespace vz
