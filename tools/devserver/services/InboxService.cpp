/*
 * Lists the work orders that a caller sees, sends their headers or whole threads, and answers
 * lookups for their pages. Calls about particular work orders first turn a position or person ID
 * into a Caller, check whether it is on the provider's or the client's side, and then let that
 * Caller decide what is visible. Opening a work order also moves its status on for the caller's
 * side. Files leave through a plain GET endpoint instead of an operation.
 */
#include "devserver/Paths.h"
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/Answers.h"
#include "devserver/world/Caller.h"
#include "model/ServerContract.h"

namespace vz::dev {

namespace {

using namespace Constants;

/// Reading work orders and what their pages offer.
class InboxService {
public:
    explicit InboxService(World& world) : m_world(world) {}

    // The side is fixed when the operation is registered, so one body serves two operations whose
    // arguments do not tell the side.
    template <bool forClient>
    Value inboxIDs(const QString& positionIDCSV, const QString& serviceProviderID, const QString& /*folder*/,
                   const QString& sortCode)
    {
        expectProvider(m_world, serviceProviderID);
        const Caller caller = Caller::atPosition(m_world, positionIDCSV).expectClient(forClient);
        QStringList ids;
        // The IDs keep the order in which workOrders() returns them for the sort code.
        for (const WorkOrder* workOrder : caller.workOrders(false, sortCode))
            ids.append(workOrder->message->id());
        return ids;
    }

    /// Passes over the ids that the caller does not see, as a stored id list may be out of date.
    Value headers(const QString& positionIDCSV, const QString& idCSV, bool isProvider, bool /*withThreads*/)
    {
        const Caller caller = Caller::atPosition(m_world, positionIDCSV).expectClient(!isProvider);
        const RefList<Message> messages;
        // Skipping empty parts makes an empty list give no headers instead of a lookup of an empty
        // ID; "5,,7" asks for 5 and 7.
        for (const QString& id : idCSV.split(u',', Qt::SkipEmptyParts)) {
            // An unknown ID gives a default WorkOrder without a message, so the message is tested
            // before the caller is asked about it.
            if (const WorkOrder workOrder = m_world.workOrders.value(id); workOrder.message && caller.sees(workOrder))
                messages.append(caller.headerOf(workOrder));
        }
        return messages;
    }

    Value openForProvider(const QString& positionIDCSV, const QString& id, bool, bool)
    {
        return open(Caller::atPosition(m_world, positionIDCSV).expectClient(false), id);
    }

    Value openForClient(const QString& positionIDCSV, const QString& id, bool)
    {
        return open(Caller::atPosition(m_world, positionIDCSV).expectClient(true), id);
    }

    Value statuses(const QString& serviceProviderID)
    {
        expectProvider(m_world, serviceProviderID);
        return m_world.workOrderSetup.statusesByOrigin;
    }

    // The work order's ID plays no part; the list depends on the entity type alone.
    Value priorities(const QString& /*id*/, const QString& entityTypeID, const QString& serviceProviderID)
    {
        expectProvider(m_world, serviceProviderID);
        return m_world.workOrderSetup.prioritiesOf(entityTypeID);
    }

    Value messageTypes(const QString& serviceProviderID, bool withInternal)
    {
        expectProvider(m_world, serviceProviderID);
        // The second argument is the one that ComposingService sets for clients, so asking without
        // internal types means asking for the clients' selection. No location is given.
        return m_world.workOrderSetup.messageTypesAt({}, !withInternal);
    }

    Value questions(const QString& id, bool isClient, const QString& positionIDCSV, const QString& serviceProviderID,
                    const QString& personID)
    {
        expectProvider(m_world, serviceProviderID);
        const Caller caller = Caller::withID(m_world, personID);
        // The request names its caller twice, by person and by position, and the two are compared
        // before anything is looked up.
        caller.expectClient(isClient).expectSame(Caller::atPosition(m_world, positionIDCSV));
        const WorkOrder& workOrder = caller.workOrder(id);
        // The questions are narrowed to those visible to the caller before the answers are joined
        // to them.
        return withAnswers(caller.visible(m_world.workOrderSetup.questionsWithIDs(workOrder.questionTemplateIDs)),
                           workOrder.answers);
    }

    void download(const Form& form, const Reply& reply)
    {
        // The field that is present tells the side: with clientPersonID the caller has to be a
        // client user, and without it spPersonID is required.
        const bool isClient = form.fields.contains(u"clientPersonID"_s);
        const QString personID = requiredField(form, isClient ? u"clientPersonID"_s : u"spPersonID"_s);
        const Caller caller = Caller::withID(m_world, personID).expectClient(isClient);
        const StoredFile file = m_world.files.value(requiredField(form, u"documentID"_s));
        // The record is tested first because the next test reads from it. An unknown file, an
        // internal file asked for by a client and a file of a work order out of sight get the same
        // 404, so the answer does not reveal which case it was.
        if (!file.record || (isClient && file.record->isInternal())
            || !caller.sees(m_world.workOrders.value(file.workOrderID)))
            throw Refusal{u"There is no such file."_s, 404};
        reply({200, file.record->contentType().toLatin1(), file.bytes});
    }

private:
    /// What was new or updated for the caller's side is open from then on.
    static Value open(const Caller& caller, const QString& id)
    {
        const WorkOrder& workOrder = caller.workOrder(id);
        const QString status = workOrder.statusID(caller.isClient());
        // New and updated become open, and other statuses stay as they are. This comes before
        // headerOf, so the header is made from the changed work order.
        if (status == SP_MESSAGE_STATUS_TYPE_ID_NEW || status == SP_MESSAGE_STATUS_TYPE_ID_UPDATED)
            workOrder.setStatus(caller.isClient(), SP_MESSAGE_STATUS_TYPE_ID_OPEN);
        const auto message = caller.headerOf(workOrder);
        // The thread is attached only when a work order is opened; headers() sends messages
        // without it.
        message->setMessageDetails(caller.threadOf(workOrder));
        return message;
    }

    World& m_world;
};

} // namespace

void addInboxService(Router& router, World& world)
{
    const auto service = std::make_shared<InboxService>(world);
    const auto add = [&](const QString& name, auto method) {
        router.addOperation(destinations::message, name, service, method);
    };
    add(u"getSPInboxMessagesJustIDsForStandalone"_s, &InboxService::inboxIDs<false>);
    add(u"getClientMessagesJustIDsForStandalone"_s, &InboxService::inboxIDs<true>);
    add(u"getMessageDOByIDsForStandaloneV2"_s, &InboxService::headers);
    add(u"getMessageDOByIDForStandaloneV2"_s, &InboxService::openForProvider);
    add(u"getMessageDOForClientV2"_s, &InboxService::openForClient);
    add(u"getCustomWOStatusesForMessageOriginTypes"_s, &InboxService::statuses);
    add(u"getOrderedPrioritiesForMessage"_s, &InboxService::priorities);
    add(u"getActiveMessageTypesByServiceProviderID"_s, &InboxService::messageTypes);
    add(u"getMessageCustomQuestionTemplates"_s, &InboxService::questions);
    // An endpoint gets the form and the reply callback themselves, which lets download answer with
    // a file's bytes and its own content type.
    router.addEndpoint("GET", paths::download, service, &InboxService::download);
}

} // namespace vz::dev
