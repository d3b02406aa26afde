/*
 * Carries out the changes to a single work order, such as filing, reopening or a new status. Most
 * operations first turn their arguments into a Caller, check that these agree on one person, and
 * fetch the work order through that Caller, which refuses what the person may not see. Then the
 * shared message is changed and record adds an entry to its thread. Client and provider each have
 * a status of their own, so a work order can be filed on one side and open on the other.
 * Operations report back with a boolean, a short text or an empty value.
 */
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/Answers.h"
#include "devserver/world/Caller.h"
#include "devserver/world/Threads.h"
#include "model/ServerContract.h"
#include "model/workorders/DueDate.h"

namespace vz::dev {

namespace {

using namespace Constants;

/// The changes that a work order's page makes. All but the answers are recorded in the thread.
class WorkOrderService {
public:
    explicit WorkOrderService(World& world) : m_world(world) {}

    // The user name, the positions and the isClient flag must all fit the same person. Filing a
    // work order that is already filed changes nothing and still returns true.
    Value file(const QString& id, const QString& positionIDCSV, const QString& userName, bool isClient)
    {
        const Caller caller = Caller::named(m_world, userName);
        caller.expectClient(isClient).expectSame(Caller::atPosition(m_world, positionIDCSV));
        fileAway(caller, caller.workOrder(id));
        return true;
    }

    Value reopen(const QString& id, bool isClient)
    {
        const WorkOrder& workOrder = m_world.workOrder(id);
        // Only the side that filed the work order can reopen it; for one that is not filed there,
        // nothing is changed, recorded or notified.
        if (!workOrder.isFiled(isClient))
            return {};
        workOrder.setStatus(isClient, SP_MESSAGE_STATUS_TYPE_ID_OPEN);
        // A client's reopening also marks the provider's side as updated. A provider's reopening
        // leaves the client's status alone.
        if (isClient)
            workOrder.setStatus(false, SP_MESSAGE_STATUS_TYPE_ID_UPDATED);

        // The call does not say who makes it, so the entry stands in the name of that side.
        const auto entry = record({}, workOrder, lines::reopened);
        entry->setAuthorName(isClient ? workOrder.message->clientName() : m_world.serviceProviderName);
        notifyRecipients(m_world, workOrder, WorkOrderEvent::Reopen, isClient);
        return {};
    }

    Value sendToProvider(const Ref<Object>& parameters)
    {
        // This operation gets a single object with a login in it, so the caller is established by
        // authentication and not by matching ids.
        const Account* account = m_world.authenticate(parameters->value(u"userName").to<QString>(),
                                                      parameters->value(u"password").to<QString>());
        if (!account || !account->roles.contains(ROLE_CLIENT_SEND_MESSAGE_TO_SP))
            throw Refusal{u"The user may not send work orders to the service provider."_s};
        const Caller caller = Caller::withID(m_world, account->personID);
        const WorkOrder& workOrder = caller.workOrder(parameters->value(u"messageID").to<QString>());
        // Sending again succeeds silently. Without this test a second call would reset the
        // provider's status to new and add another entry and notification.
        if (!workOrder.message->sentToServiceProvider()) {
            workOrder.message->setSentToServiceProvider(true);
            workOrder.setStatus(false, SP_MESSAGE_STATUS_TYPE_ID_NEW);
            record(caller.id(), workOrder, lines::sentToProvider);
            notifyRecipients(m_world, workOrder, WorkOrderEvent::New, true);
        }
        return {};
    }

    // Answers "false" for an unknown status, "true" if the status was set, and "filed" if the work
    // order was handed to fileAway as well. The login name must belong to the person given by the
    // id and the positions.
    Value changeStatus(const QString& id, int statusID, const QString& serviceProviderID, const QString& personID,
                       const QString& userName, const QString& positionIDCSV, bool countsAsCompleted)
    {
        expectProvider(m_world, serviceProviderID);
        const Caller caller = callerOf(personID, positionIDCSV).expectSame(Caller::named(m_world, userName));
        const WorkOrder& workOrder = caller.workOrder(id);
        // Statuses are looked up by the message's origin type together with the id, so an id is
        // valid only for its own type.
        const auto status = m_world.workOrderSetup.status(workOrder.message->messageOriginTypeID(), statusID);
        if (!status)
            return u"false"_s;

        workOrder.message->setCurrentCustomWOStatusType(status);
        const auto entry = record(caller.id(), workOrder, lines::statusChanged, {status->name()});
        // The entry is hidden if it was so from the start or if clients may not see the status.
        // Otherwise the thread would reveal what Caller::headerOf holds back.
        entry->setHidden(entry->hidden() || !status->visibleToClient());
        // Filing needs a status that counts as completed, and besides that either a status that
        // completes the details or the caller's wish. The argument countsAsCompleted alone is not
        // enough: with a status that does not count, the answer is "true" and nothing is filed.
        if (!status->countsAsCompleted() || !(status->completesDetails() || countsAsCompleted))
            return u"true"_s;
        fileAway(caller, workOrder);
        return u"filed"_s;
    }

    Value changePriority(const QString& id, const QString& personID, const QString& priorityID)
    {
        const WorkOrder& workOrder = Caller::withID(m_world, personID).expectClient(false).workOrder(id);
        const auto priority = m_world.workOrderSetup.priority(providerEntity, priorityID);
        if (!priority)
            throw BadRequest{u"the priority is unknown"_s};
        workOrder.message->setSpPriority(priority);
        // Priorities are the provider's affair: client users are turned away above, and the hidden
        // entry stays out of the thread that clients get.
        record(personID, workOrder, lines::priorityChanged, {priority->name()})->setHidden(true);
        return {};
    }

    Value changeDueDate(const QString& date, const QString& time, const QString& reason, const QString& personID,
                        const QString& positionIDCSV, const QString& id)
    {
        const WorkOrder& workOrder = callerOf(personID, positionIDCSV).workOrder(id);
        // Parsed and checked before anything is set, so a malformed date leaves the old due date
        // in place.
        const QDateTime dueDate = DueDateText{date, time}.toDueDate();
        if (!dueDate.isValid())
            throw BadRequest{u"the due date is malformed"_s};
        workOrder.message->setDueDate(dueDate);
        // The entry shows date and time as they were sent, not the parsed value, and carries the
        // reason as its message.
        record(personID, workOrder, lines::dueDateChanged, {date, time})->setMessage(reason);
        return u"success"_s;
    }

    /// A question that is not named loses its answer.
    Value saveAnswers(const QString& id, const QString& personID, const QString& positionIDCSV,
                      const QString& serviceProviderID, const QList<QString>& uploadForms)
    {
        expectProvider(m_world, serviceProviderID);
        // A mutable reference is needed here because the answers belong to the WorkOrder itself;
        // the other operations change the message it points to.
        WorkOrder& workOrder = callerOf(personID, positionIDCSV).expectClient(false).workOrder(id);
        if (workOrder.isFiled(false))
            return u"filed"_s;
        // Replaces all answers at once. If readAnswers throws, the assignment does not happen and
        // the earlier answers remain.
        workOrder.answers =
            readAnswers(uploadForms, m_world.workOrderSetup.questionsWithIDs(workOrder.questionTemplateIDs));
        return u"success"_s;
    }

private:
    Caller callerOf(const QString& personID, const QString& positionIDCSV)
    {
        // Returned by value on purpose: expectSame gives a reference to the temporary Caller,
        // which ends with this statement.
        return Caller::withID(m_world, personID).expectSame(Caller::atPosition(m_world, positionIDCSV));
    }

    // Creates an entry without text and adds one line to it by its key. The entry is returned so
    // that callers can still set the author, the message or its visibility.
    Ref<MessageDetail> record(const QString& authorID, const WorkOrder& workOrder, const QString& textKey,
                              const QStringList& parameters = {})
    {
        auto entry = addEntry(m_world, workOrder, authorID, u""_s);
        addLine(m_world, *entry, textKey, parameters);
        return entry;
    }

    // Files the work order for the caller's side, and does nothing if that side has filed it
    // already, so no second entry appears.
    void fileAway(const Caller& caller, const WorkOrder& workOrder)
    {
        if (workOrder.isFiled(caller.isClient()))
            return;
        workOrder.setStatus(caller.isClient(), SP_MESSAGE_STATUS_TYPE_ID_FILED);
        // When a client files, the provider's side gets a status of its own that tells so, unless
        // the provider has filed the work order before.
        if (!workOrder.isFiled(false))
            workOrder.setStatus(false, SP_MESSAGE_STATUS_TYPE_ID_FILED_BY_CLIENT);
        record(caller.id(), workOrder, lines::filed);
    }

    World& m_world;
};

} // namespace

void addWorkOrderService(Router& router, World& world)
{
    const auto service = std::make_shared<WorkOrderService>(world);
    // The method is taken as auto because each operation has its own signature, and with it its
    // own pointer type.
    const auto add = [&](const QString& name, auto method) {
        router.addOperation(destinations::message, name, service, method);
    };
    add(u"fileCloseMessage"_s, &WorkOrderService::file);
    add(u"reopenMessage"_s, &WorkOrderService::reopen);
    add(u"sendToServiceProvider"_s, &WorkOrderService::sendToProvider);
    add(u"updateCustomWorkOrderStatus"_s, &WorkOrderService::changeStatus);
    add(u"changeSPPriority"_s, &WorkOrderService::changePriority);
    add(u"saveMessageDueDate"_s, &WorkOrderService::changeDueDate);
    add(u"saveMessageCustomQuestionAnswers"_s, &WorkOrderService::saveAnswers);
}

} // namespace vz::dev
