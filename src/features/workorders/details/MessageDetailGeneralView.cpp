/*
 * Fills a tab with one work order's general fields and sends the user's choice of status or
 * priority to the server. New view data goes through viewDataChanged() to fill(), which sets both
 * pickers from the record and emits `filled` for the bound texts. A choice runs the other way: a
 * picker's handler checks it, awaitChange() puts up the wait, and an accepted change is written to
 * the record before fill() runs again. Until then the record keeps its old value, so fill() undoes
 * a choice that was not accepted.
 */
#include "features/workorders/details/MessageDetailGeneralView.h"

#include "features/workorders/details/DetailRoutes.h"
#include "features/workorders/details/MessageFacts.h"
#include "features/workorders/details/TabEvents.h"
#include "store/MessageDAO.h"
#include "ui/kit/pickers/SelectionList.h"
#include "ui/navigation/PopUp.h"
#include "ui/theme/Texts.h"

namespace vz {
namespace {

QString nameOf(const Ref<Priority>& priority)
{
    return orEmpty(priority).id().isEmpty() ? Texts::get(u"prompt.None"_s) : priority->name();
}

/// The row with the id of `wanted`; -1 when there is none.
template <typename Row>
int indexOf(const RefList<Row>& rows, const Ref<Row>& wanted)
{
    // Ids are compared, not objects, because the same row may come from two loads.
    return wanted ? rows.indexOf(rows.find([&](const auto& row) { return row->id() == wanted->id(); })) : -1;
}

/// A picker that is open stays as the user has turned it, unless its rows change.
template <typename Row>
void offer(SelectionList& picker, const RefList<Row>& rows, int selectedIndex)
{
    QStringList names;
    for (const auto& row : rows)
        names.append(row->name());
    if (picker.dataProvider().toStringList() != names)
        picker.setDataProvider(names);
    // No match (-1) selects row 0, so the picker alone does not tell whether the work order has a
    // status; status() and canChangeStatus() ask currentStatusIndex() instead.
    if (const int index = std::max(selectedIndex, 0); picker.selectedIndex() != index)
        picker.setSelectedIndex(index);
}

} // namespace

void MessageDetailGeneralView::editDueDate()
{
    if (canChangeDueDate())
        dispatch(EditDueDateEvent{});
}

void MessageDetailGeneralView::viewSublocations()
{
    if (hasSeveralPlaces())
        dispatch(ViewSublocationsEvent{});
}

QString MessageDetailGeneralView::source() const
{
    return sourceTextOf(message());
}

QString MessageDetailGeneralView::places() const
{
    return placesTextOf(message());
}

QString MessageDetailGeneralView::dialogStatus() const
{
    const auto status = dialogStatusFor(signedInUser(), message());
    return status ? Texts::get(status->name()) : QString();
}

QString MessageDetailGeneralView::status() const
{
    const int index = currentStatusIndex();
    return index < 0 ? QString() : m_possibleWOStatuses.at(index)->name();
}

QString MessageDetailGeneralView::spPriority() const
{
    return m_message && !signedInUser().isClientUser() ? nameOf(m_message->spPriority()) : QString();
}

QString MessageDetailGeneralView::clientPriority() const
{
    return m_message ? nameOf(m_message->clientPriority()) : QString();
}

QString MessageDetailGeneralView::dueDate() const
{
    // Without the right to see the date the text is empty, which hides the row; with the right but
    // no valid date it is the prompt for none.
    if (!m_message || !signedInUser().hasWODueDateViewRole())
        return {};
    const QDateTime due = m_message->dueDate().toUTC();
    return due.isValid() ? Texts::mediumDateTime(due) : Texts::get(u"prompt.None"_s);
}

bool MessageDetailGeneralView::canChangeStatus() const
{
    return !m_readOnly && currentStatusIndex() >= 0 && signedInUser().hasCanEditCustomWOStatusRole();
}

bool MessageDetailGeneralView::canChangePriority() const
{
    return !m_readOnly && !signedInUser().isClientUser() && signedInUser().hasWOGeneralEditRole();
}

bool MessageDetailGeneralView::canChangeDueDate() const
{
    return !m_readOnly && signedInUser().hasWODueDateEditRole();
}

void MessageDetailGeneralView::initialize()
{
    connect(&statusPicker(), &SelectionList::change, this, &MessageDetailGeneralView::chooseStatus);
    connect(&priorityPicker(), &SelectionList::change, this, &MessageDetailGeneralView::choosePriority);
    connect(&part<PopUp>("countsAsCompletedDialog"), &PopUp::closed, this, [this](bool commit, const QVariant& files) {
        // Taken out first, so that one question is answered once. A close without a commit puts
        // the picker back.
        const auto status = std::exchange(m_statusInQuestion, nullptr);
        if (commit && status)
            sendStatus(status, files.toBool());
        else
            fill();
    });
    viewDataChanged();
}

void MessageDetailGeneralView::viewDataChanged()
{
    const auto bundle = viewData(routes::messageGeneral);
    // Read before m_message is replaced, as it decides below whether open questions belong to
    // another work order.
    const QString previousID = message().id();
    m_message = orEmpty(bundle).message();
    // The null test comes first because the bundle itself may be null.
    m_readOnly = !m_message || bundle->readOnly();
    m_possibleWOStatuses = MessageDAO().loadCustomMessageStatusTypeOriginMap().value(message().messageOriginTypeID());
    if (message().id() != previousID) {
        // Emptied before the dialog closes, so that a `closed` signal from this finds nothing to
        // send and only refills.
        m_statusInQuestion = nullptr;
        part<PopUp>("countsAsCompletedDialog").close();
        statusPicker().close();
        priorityPicker().close();
    }
    fill();
}

void MessageDetailGeneralView::remove()
{
    m_changes.cancel();
    m_wait.end();
}

SelectionList& MessageDetailGeneralView::statusPicker() const
{
    return part<SelectionList>("WOStatus");
}

SelectionList& MessageDetailGeneralView::priorityPicker() const
{
    return part<SelectionList>("SPPriority");
}

int MessageDetailGeneralView::currentStatusIndex() const
{
    return indexOf(m_possibleWOStatuses, message().currentCustomWOStatusType());
}

/// Also takes back whatever was chosen and not accepted.
void MessageDetailGeneralView::fill()
{
    m_priorities = priorityChoicesFor(message(), orEmpty(viewData(routes::messageGeneral)).priorities());
    offer(statusPicker(), m_possibleWOStatuses, currentStatusIndex());
    offer(priorityPicker(), m_priorities, indexOf(m_priorities, message().spPriority()));
    emit filled();
}

void MessageDetailGeneralView::chooseStatus()
{
    const int index = statusPicker().selectedIndex();
    // Row 2 picked while the status is row 2 sends nothing. A choice made while another change is
    // under way is put back too.
    if (!canChangeStatus() || m_wait.isActive() || index == currentStatusIndex())
        return fill();
    const auto status = m_possibleWOStatuses.at(index);
    // Only a status that counts as completed without completing the details raises the question;
    // others go out at once with `filesIt` false.
    if (!status->countsAsCompleted() || status->completesDetails())
        return sendStatus(status, false);
    m_statusInQuestion = status;
    part<PopUp>("countsAsCompletedDialog").open();
}

void MessageDetailGeneralView::sendStatus(const Ref<CustomMessageStatusType>& status, bool filesIt)
{
    changeStatus(m_message, status, filesIt,
                 awaitChange([status](Message& shown) { shown.setCurrentCustomWOStatusType(status); }));
}

void MessageDetailGeneralView::choosePriority()
{
    const auto priority = m_priorities.at(priorityPicker().selectedIndex());
    // The entry with an empty id stands for no priority, as in nameOf(), and cannot be chosen as a
    // new one.
    const bool isNew = !priority->id().isEmpty() && priority->id() != orEmpty(message().spPriority()).id();
    if (!canChangePriority() || m_wait.isActive() || !isNew)
        return fill();
    changePriority(m_message, priority, awaitChange([priority](Message& shown) { shown.setSpPriority(priority); }));
}

/// By the time of the answer the tab may show another work order, or a newer record of the same one, which then takes
/// `change` as well.
ChangeDone MessageDetailGeneralView::awaitChange(std::function<void(Message&)> change)
{
    m_wait = BusyWait(this);
    const auto end = [this, messageID = m_message->id(), change = std::move(change)](ChangeOutcome outcome) {
        m_wait.end();
        if (isAccepted(outcome) && message().id() == messageID)
            change(*m_message);
        fill();
        // The events go last: a filed work order can make the page leave or load again, and by
        // then the record and the pickers are up to date.
        if (!isAccepted(outcome))
            dispatch(OpenErrorDialog{});
        else if (outcome == ChangeOutcome::Filed)
            dispatch(MessageFiled{messageID});
    };
    // remove() cancels this scope, so an answer that comes later does not touch a tab that is
    // gone.
    return m_changes.bind<ChangeOutcome>(end);
}

} // namespace vz
