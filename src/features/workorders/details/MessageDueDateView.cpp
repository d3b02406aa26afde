/*
 * Shows the stored due date in a date spinner and sends a changed one to the server with the typed
 * reason. The stored and the picked date are both reduced to whole minutes in UTC fields before
 * they are compared. A request lasts from save() until takeOutcome() or remove() ends m_wait,
 * which also keeps a second save from starting meanwhile.
 */
#include "features/workorders/details/MessageDueDateView.h"

#include "features/workorders/details/DetailRoutes.h"
#include "ui/kit/pickers/DateSpinner.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"

namespace vz {
namespace {

/// The same reading of the clock, to the minute and in UTC fields, where no change of the device's clocks skips an
/// hour.
QDateTime wallClockOf(const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    return {moment.date(), QTime(moment.time().hour(), moment.time().minute()), Qt::UTC};
}

} // namespace

void MessageDueDateView::save()
{
    finishTyping(stage());
    const routes::DueDateChange change = viewData(routes::messageDueDate);
    const QDateTime chosen = wallClockOf(dateSpinner().selectedDate());
    // A stored 14:30:45 UTC and a picked 14:30 both become 14:30, so nothing is sent. If the work
    // order has no valid due date, a valid choice counts as new.
    const bool isNew = chosen.isValid() && chosen != wallClockOf(change.message->dueDate().toUTC());
    if (!isNew || dateSpinner().isSpinning() || m_wait.isActive())
        return;

    m_wait = BusyWait(this);
    changeDueDate(change.message, chosen, part<QQuickItem>("reason").property("text").toString(), change.onSaved,
                  m_changes.bind<ChangeOutcome>([this](ChangeOutcome outcome) { takeOutcome(outcome); }));
}

void MessageDueDateView::remove()
{
    m_changes.cancel();
    m_wait.end();
}

DateSpinner& MessageDueDateView::dateSpinner() const
{
    return part<DateSpinner>("dateSpinner");
}

void MessageDueDateView::showDueDate()
{
    const QDateTime dueDate = viewData(routes::messageDueDate).message->dueDate();
    dateSpinner().setSelectedDate(wallClockOf(dueDate.toUTC()));
}

void MessageDueDateView::takeOutcome(ChangeOutcome outcome)
{
    m_wait.end();
    if (isAccepted(outcome))
        return pop();
    // Only this outcome puts the stored date back; after another refusal the spinner keeps what
    // the user picked.
    if (outcome == ChangeOutcome::Failed)
        showDueDate();
    part<PopUp>("updateError").open();
}

} // namespace vz
