#include "features/workorders/details/MessageDueDateView.h"

#include "features/workorders/InboxState.h"
#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "model/workorders/DueDate.h"
#include "store/MessageDAO.h"
#include "ui/kit/pickers/DateSpinner.h"
#include "ui/navigation/PopUp.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"

namespace vz {
namespace {

/// The same reading of the clock, to the minute. The wheels hold it in local fields and a work order in UTC fields.
QDateTime sameReadingIn(Qt::TimeSpec fields, const QDateTime& moment)
{
    if (!moment.isValid())
        return {};
    return {moment.date(), QTime(moment.time().hour(), moment.time().minute()), fields};
}

} // namespace

void MessageDueDateView::save()
{
    finishTyping(stage());
    const auto message = viewData(routes::messageDueDate).message;
    const QDateTime chosen = sameReadingIn(Qt::UTC, dateSpinner().selectedDate());
    const bool isNew = chosen.isValid() && chosen != sameReadingIn(Qt::UTC, message->dueDate().toUTC());
    if (!isNew || dateSpinner().isSpinning() || m_wait.isActive())
        return;

    const auto takeAnswer = [this, chosen](const Value& answer) {
        answer.to<QString>() == "success"_L1 ? accept(chosen) : fail();
    };
    const auto takeFault = [this](const Fault&) {
        showDueDate();
        fail();
    };
    const DueDateText text = DueDateText::of(chosen);
    const QString reason = part<QQuickItem>("reason").property("text").toString();
    m_wait = BusyWait(this);
    m_messageRO.call(u"saveMessageDueDate"_s,
                     {text.date, text.time, reason.isNull() ? u""_s : reason, signedInUser().personID(),
                      signedInUser().positionIDCSV(), message->id()},
                     {this, takeAnswer}, {this, takeFault});
}

void MessageDueDateView::remove()
{
    m_messageRO.cancelAll();
    m_wait.end();
}

DateSpinner& MessageDueDateView::dateSpinner() const
{
    return part<DateSpinner>("dateSpinner");
}

void MessageDueDateView::showDueDate()
{
    const QDateTime dueDate = viewData(routes::messageDueDate).message->dueDate();
    dateSpinner().setSelectedDate(sameReadingIn(Qt::LocalTime, dueDate.toUTC()));
}

void MessageDueDateView::accept(const QDateTime& dueDate)
{
    m_wait.end();
    const routes::DueDateChange change = viewData(routes::messageDueDate);
    change.message->setDueDate(dueDate);
    MessageDAO().saveMessageDueDate(*change.message);
    InboxState::current().needsRefresh = true;
    change.onSaved();
    pop();
}

void MessageDueDateView::fail()
{
    m_wait.end();
    part<PopUp>("updateError").open();
}

} // namespace vz
