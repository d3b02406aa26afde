/*
 * Looks up what a form needs before it can be posted: the file size limit, priorities, message
 * types, possible recipients and custom questions. One large call assembles an object from parts
 * that the request switches on by flags, and the smaller calls return a single value. The
 * recipient groups and the membership tables are separate structures that match by position alone,
 * so both have to be built from the same people in the same order.
 */
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/Caller.h"
#include "model/ServerContract.h"

namespace vz::dev {

namespace {

using namespace Constants;

Value groupsOf(const QList<Person>& people)
{
    // The three groups exist from the start, so one without people is sent as an empty list
    // instead of being absent.
    Map<RefList<MessagePerson>> groups{{MESSAGE_TYPE_PERMISSION_TYPE_ALL, {}},
                                       {MESSAGE_TYPE_PERMISSION_TYPE_SELECT, {}},
                                       {MESSAGE_TYPE_PERMISSION_TYPE_NONE, {}}};
    for (const Person& person : people) {
        const auto recipient = make<MessagePerson>(person.card->id(), person.card->name());
        recipient->setPosition(person.position);
        groups[person.permission].append(recipient);
    }
    return groups;
}

/// A row for each message type, and in it a cell for each person of the "select" group.
Value membershipOf(const QList<Person>& people, const RefList<MessageType>& messageTypes)
{
    const List<Value> rows;
    for (const auto& type : messageTypes) {
        const List<Value> cells;
        for (const Person& person : people) {
            // People of other groups get no cell, so column n belongs to the nth person of the
            // "select" group in groupsOf. With A (select, type 1), B (all) and C (select, types 1
            // and 2), the row of type 1 is [true, true] and that of type 2 is [false, true].
            if (person.permission == MESSAGE_TYPE_PERMISSION_TYPE_SELECT)
                cells.append(person.messageTypeIDs.contains(type->id()));
        }
        rows.append(cells);
    }
    return rows;
}

/// What the forms of a new work order, a reply and a forward load.
class ComposingService {
public:
    explicit ComposingService(World& world) : m_world(world), m_setup(world.workOrderSetup) {}

    Value maxSingleFileSize() { return m_setup.maxSingleFileSize; }

    Value priorities(const QString& serviceProviderID, const QString& entityTypeID)
    {
        expectProvider(m_world, serviceProviderID);
        return m_setup.prioritiesOf(entityTypeID);
    }

    Value locationData(const QString& locationID, const QString& divisionIDCSV,
                       const std::optional<QString>& templateType, const std::optional<QString>& workOrderID,
                       bool isProvider, bool isClient, bool withPlaces, bool withQuestions, bool withRecipients)
    {
        // Exactly one of the flags has to be set; both true and both false are turned down.
        if (isProvider == isClient)
            throw BadRequest{u"the caller is either a provider user or a client user"_s};
        // The location has to lie in one of the divisions named in the request. An unknown id
        // leads to a default Site without a location and so to the same refusal.
        if (!m_world.locationsOf(divisionIDCSV.split(u',')).contains(m_world.sites.value(locationID).location))
            throw Refusal{u"There is no such location."_s};

        // The limit is sent as text here, whereas maxSingleFileSize() returns the value itself.
        const auto data = Object::create({{u"maxSingleFileSize"_s, QString::number(m_setup.maxSingleFileSize)}});
        if (withPlaces)
            data->append(u"sublocations"_s, m_world.subLocationsAt(locationID));
        // A missing template type is passed on as an empty string.
        if (withQuestions)
            data->append(u"customQuestions"_s, m_setup.questionsAt(locationID, templateType.value_or(QString())));
        if (withRecipients)
            addRecipients(*data, locationID, isClient);
        // An absent or empty id means that there is no current choice to add.
        if (workOrderID && !workOrderID->isEmpty())
            addCurrentChoice(*data, m_world.workOrder(*workOrderID), isClient);
        return data;
    }

    Value questionsByLocation(const QString& locationID, const QString& templateType, bool)
    {
        return m_setup.questionsAt(locationID, templateType);
    }

    Value questionsByMessageTypes(const QString& idCSV, const QString& templateType, const QString& serviceProviderID,
                                  bool /*isProvider*/)
    {
        expectProvider(m_world, serviceProviderID);
        return m_setup.questionsFor(idCSV.split(u','), templateType);
    }

    Value questionsByWorkOrder(const QString& id, const QString& templateType, const QString& serviceProviderID,
                               bool /*isProvider*/)
    {
        expectProvider(m_world, serviceProviderID);
        // The message types come from the stored work order, not from the request as in
        // questionsByMessageTypes.
        return m_setup.questionsFor(m_world.workOrder(id).messageTypeIDs, templateType);
    }

private:
    void addRecipients(Object& data, const QString& locationID, bool forClient) const
    {
        QList<Person> staff;
        QList<Person> clients;
        // A person without a client ID counts as staff of the provider. The order within each list
        // is kept, which the membership columns rely on.
        for (const Person& person : m_world.peopleAt(locationID))
            (person.clientID.isEmpty() ? staff : clients).append(person);

        // One list serves as the answer's message types and as the rows of both tables, so row n
        // describes the nth type.
        const auto messageTypes = m_setup.messageTypesAt(locationID, forClient);
        data.append(u"messageTypes"_s, messageTypes);
        data.append(u"potentialClientRecipients"_s, groupsOf(clients));
        data.append(u"potentialSPRecipients"_s, groupsOf(staff));
        data.append(u"clientMessageTypeMembershipArray"_s, membershipOf(clients, messageTypes));
        data.append(u"spMessageTypeMembershipArray"_s, membershipOf(staff, messageTypes));
    }

    void addCurrentChoice(Object& data, const WorkOrder& workOrder, bool forClient) const
    {
        auto types = m_setup.messageTypesAt(workOrder.message->serviceLocationID(), forClient).toQList();
        // Keeps the order in which the types are offered and drops those no longer offered: with
        // 1, 2, 3 offered and 3, 1, 9 on the work order, 1 and 3 remain.
        types.removeIf([&](const auto& type) { return !workOrder.messageTypeIDs.contains(type->id()); });
        data.append(u"selectedMessageTypes"_s, RefList<MessageType>::from(types));
        data.append(u"currentRecipientPositionIDs"_s, workOrder.recipientPositionIDs);
    }

    World& m_world;
    // Refers into the world given to the constructor, which therefore has to outlive the service.
    const WorkOrderSetup& m_setup;
};

} // namespace

void addComposingService(Router& router, World& world)
{
    const auto service = std::make_shared<ComposingService>(world);
    const auto add = [&](const QString& name, auto method) {
        router.addOperation(destinations::composing, name, service, method);
    };
    add(u"getMaxSingleFileSize"_s, &ComposingService::maxSingleFileSize);
    add(u"getOrderedPriorities"_s, &ComposingService::priorities);
    add(u"getServiceLocationWorkOrderData"_s, &ComposingService::locationData);
    add(u"getDynamicInspectionsListBySL"_s, &ComposingService::questionsByLocation);
    add(u"getDynamicInspectionsListByMessageTypes"_s, &ComposingService::questionsByMessageTypes);
    add(u"getMTDynamicInspectionsListByMessageID"_s, &ComposingService::questionsByWorkOrder);
}

} // namespace vz::dev
