#pragma once

#include "features/workorders/details/Changes.h"
#include "model/Constants.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/navigation/View.h"

namespace vz {

class DateSpinner;

/// Changes a work order's due date on the server, with a reason.
class MessageDueDateView : public vz::View {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int longestReason READ longestReason CONSTANT)
public:
    static int longestReason() { return Constants::LONGEST_NOTE; }
    Q_INVOKABLE void save();

protected:
    void initialize() override { showDueDate(); }
    void remove() override;

private:
    DateSpinner& dateSpinner() const;
    void showDueDate();
    void takeOutcome(ChangeOutcome outcome);

    CallbackScope m_changes;
    BusyWait m_wait;
};

} // namespace vz
