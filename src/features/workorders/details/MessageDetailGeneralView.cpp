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
    if (!m_message || !signedInUser().hasWODueDateViewRole())
        return {};
    const QDateTime due = m_message->dueDate().toUTC();
    return due.isValid() ? u"%1, %2"_s.arg(Texts::mediumDate(due), Texts::shortTime(due))
                         : Texts::get(u"prompt.None"_s);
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
        const auto status = std::exchange(m_statusInQuestion, nullptr);
        commit&& status ? sendStatus(status, files.toBool()) : fill();
    });
    viewDataChanged();
}

void MessageDetailGeneralView::viewDataChanged()
{
    const auto bundle = viewData(routes::messageGeneral);
    const QString previousID = message().id();
    m_message = orEmpty(bundle).message();
    m_readOnly = !m_message || bundle->readOnly();
    m_possibleWOStatuses = MessageDAO().loadCustomMessageStatusTypeOriginMap().value(message().messageOriginTypeID());
    if (message().id() != previousID) {
        m_statusInQuestion = nullptr;
        part<PopUp>("countsAsCompletedDialog").close();
        statusPicker().close();
        priorityPicker().close();
    }
    fill();
}

void MessageDetailGeneralView::remove()
{
    m_messageRO.cancelAll();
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
    if (!canChangeStatus() || m_wait.isActive() || index == currentStatusIndex())
        return fill();
    const auto status = m_possibleWOStatuses.at(index);
    if (!status->countsAsCompleted() || status->completesDetails())
        return sendStatus(status, false);
    m_statusInQuestion = status;
    part<PopUp>("countsAsCompletedDialog").open();
}

void MessageDetailGeneralView::sendStatus(const Ref<CustomMessageStatusType>& status, bool filesIt)
{
    const auto takeAnswer = [this, changed = m_message, status](const Value& answer) {
        const QString outcome = answer.to<QString>();
        if (outcome != "true"_L1 && outcome != "filed"_L1)
            return fail();
        MessageDAO().updateMessageCustomMessageStatusType(changed->id(), status->id());
        accept(changed, [&](Message& each) { each.setCurrentCustomWOStatusType(status); });
        if (outcome == "filed"_L1)
            dispatch(MessageFiled{changed->id()});
    };
    const CurrentUser& user = signedInUser();
    m_wait = BusyWait(this);
    m_messageRO.call(u"updateCustomWorkOrderStatus"_s,
                     {m_message->id(), status->id(), user.serviceProviderID(), user.personID(), user.userName(),
                      user.positionIDCSV(), filesIt},
                     {this, takeAnswer}, {this, [this](const Fault&) { fail(); }});
}

void MessageDetailGeneralView::choosePriority()
{
    const auto priority = m_priorities.at(priorityPicker().selectedIndex());
    const bool isNew = !priority->id().isEmpty() && priority->id() != orEmpty(message().spPriority()).id();
    if (!canChangePriority() || m_wait.isActive() || !isNew)
        return fill();
    const auto takeAnswer = [this, changed = m_message, priority](const Value&) {
        MessageDAO().updateMessagePriority(changed->id(), priority);
        accept(changed, [&](Message& each) { each.setSpPriority(priority); });
    };
    m_wait = BusyWait(this);
    m_messageRO.call(u"changeSPPriority"_s, {m_message->id(), signedInUser().personID(), priority->id()},
                     {this, takeAnswer}, {this, [this](const Fault&) { fail(); }});
}

/// By the time of the answer the tab may show another work order, or a newer record of the same one.
void MessageDetailGeneralView::accept(const Ref<Message>& changed, const std::function<void(Message&)>& change)
{
    m_wait.end();
    change(*changed);
    if (m_message && m_message->id() == changed->id())
        change(*m_message);
    fill();
}

void MessageDetailGeneralView::fail()
{
    m_wait.end();
    fill();
    dispatch(OpenErrorDialog{});
}

} // namespace vz
