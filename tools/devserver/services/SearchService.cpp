/*
 * Fills the choices of the advanced inbox search and runs the search itself, both from the view of
 * the calling user. For the choices, SearchService gathers names from the sites and work orders
 * that the caller sees. For a search it checks who is calling, then hands the parameters to a
 * Search, which reads them all at once and filters the caller's work orders. Only message IDs are
 * returned, in the order the caller's list has for the requested sort code.
 */
#include "devserver/Entries.h"
#include "devserver/Router.h"
#include "devserver/services/Services.h"
#include "devserver/world/Caller.h"
#include "model/ServerContract.h"

#include <algorithm>

namespace vz::dev {

namespace {

using Origin = CustomMessageStatusType;

// One box can stand for several origin types: originSP covers both the external and the internal
// one.
const std::pair<QString, QStringList> originBoxes[]{
    {"originSP", {Origin::ORIGIN_TYPE_SP_EXTERNAL, Origin::ORIGIN_TYPE_SP_INTERNAL}},
    {"originClient", {Origin::ORIGIN_TYPE_CLIENT}},
    {"originInspection", {Origin::ORIGIN_TYPE_INSPECTION}},
    {"originSurvey", {Origin::ORIGIN_TYPE_CLIENT_SURVEY}},
    {"originJobSchedule", {Origin::ORIGIN_TYPE_JOB_SCHEDULE}},
    {"originAnonSurvey", {Origin::ORIGIN_TYPE_ANONYMOUS_SURVEY}},
};

/// A group of boxes of which none is ticked narrows nothing down, and neither does an empty choice.
class Search {
public:
    // Takes the parameters out one by one and then expects none to be left. A new parameter must
    // therefore be taken here before expectEnd, even if nothing uses it yet.
    Search(const Caller& caller, Entries parameters) : m_caller(caller)
    {
        m_inHistory = parameters.take<bool>(u"searchHistory"_s);
        m_text = parameters.take(u"searchText"_s).trimmed();
        m_inSubject = parameters.take<bool>(u"searchSubject"_s);
        m_inBody = parameters.take<bool>(u"searchBody"_s);
        m_inNumber = parameters.take<bool>(u"searchWONum"_s);
        // With no field ticked the text is looked for in all three. Otherwise a text typed without
        // a box would find nothing.
        if (!m_inSubject && !m_inBody && !m_inNumber)
            m_inSubject = m_inBody = m_inNumber = true;
        // Ticked boxes add up, so a work order needs only one of the collected origins. If none is
        // ticked the list stays empty, which meetsChoices takes as no restriction.
        for (const auto& [box, originTypeIDs] : originBoxes) {
            if (parameters.take<bool>(box))
                m_originTypeIDs += originTypeIDs;
        }
        m_clientID = parameters.take(u"clientID"_s);
        m_locationID = parameters.take(u"serviceLocationID"_s);
        m_updaterID = parameters.take(u"lastUpdatedByID"_s);
        m_customStatusID = parameters.take(u"WOStatusID"_s);
        m_dialogStatusID = parameters.take(u"dialogStatusID"_s);
        m_messageTypeID = parameters.take(u"messageTypeID"_s);
        m_clientPriorityID = parameters.take(u"clientPriorityID"_s);
        m_spPriorityID = parameters.take(u"spPriorityID"_s);
        m_sortCode = parameters.take(u"dateSortType"_s);
        parameters.expectEnd();
    }

    QStringList resultIDs() const
    {
        QStringList ids;
        for (const WorkOrder* workOrder : m_caller.workOrders(m_inHistory, m_sortCode)) {
            // The choices are tested before the text, so the message thread is read only for work
            // orders that have passed them.
            if (meetsChoices(*workOrder) && hasText(*workOrder))
                ids.append(workOrder->message->id());
        }
        return ids;
    }

private:
    // All groups must match at once, while within the origins one match is enough. The message
    // type is looked up in a list, since a work order can carry several.
    bool meetsChoices(const WorkOrder& workOrder) const
    {
        // An empty choice passes before the ID is looked at, so work orders lacking that ID are
        // still found when nothing was chosen.
        const auto is = [](const QString& wanted, const Value& id) {
            return wanted.isEmpty() || wanted == id.to<QString>();
        };
        const auto header = m_caller.headerOf(workOrder);
        return (m_originTypeIDs.isEmpty() || m_originTypeIDs.contains(header->messageOriginTypeID()))
               && (m_messageTypeID.isEmpty() || workOrder.messageTypeIDs.contains(m_messageTypeID))
               && is(m_clientID, header->clientID()) && is(m_locationID, header->serviceLocationID())
               && is(m_updaterID, header->updatedByID())
               && is(m_dialogStatusID, workOrder.statusID(m_caller.isClient()))
               && is(m_customStatusID, Value(header->currentCustomWOStatusType())[u"id"])
               && is(m_clientPriorityID, Value(header->clientPriority())[u"id"])
               && is(m_spPriorityID, Value(header->spPriority())[u"id"]);
    }

    // The text is matched as one piece, ignoring case, so "leaking tap" does not find "tap is
    // leaking". One hit in any enabled field is enough, and the thread comes last so that it is
    // read only if subject and number did not match.
    bool hasText(const WorkOrder& workOrder) const
    {
        const auto holds = [&](const QString& text) { return text.contains(m_text, Qt::CaseInsensitive); };
        return m_text.isEmpty() || (m_inSubject && holds(workOrder.message->subject()))
               || (m_inNumber && holds(workOrder.message->workOrderID()))
               || (m_inBody && std::ranges::any_of(m_caller.threadOf(workOrder), holds, &MessageDetail::message));
    }

    // Held by reference, so the caller must outlive the search.
    const Caller& m_caller;
    bool m_inHistory;
    QString m_text;
    bool m_inSubject;
    bool m_inBody;
    bool m_inNumber;
    QStringList m_originTypeIDs;
    QString m_clientID;
    QString m_locationID;
    QString m_updaterID;
    QString m_customStatusID;
    QString m_dialogStatusID;
    QString m_messageTypeID;
    QString m_clientPriorityID;
    QString m_spPriorityID;
    QString m_sortCode;
};

/// Untyped items with `name` and `value`, ordered by name.
Value choicesOf(const Map<QString>& namesByID)
{
    const List<Value> choices;
    for (const auto& [id, name] : namesByID.asKeyValueRange())
        choices.append(Object::create({{u"name"_s, name}, {u"value"_s, id}}));
    // The comparison goes by character codes and is case-sensitive, so "Zoo" comes before "apple".
    choices.sort([](const Value& a, const Value& b) { return a[u"name"].to<QString>() < b[u"name"].to<QString>(); });
    return choices;
}

class SearchService {
public:
    explicit SearchService(World& world) : m_world(world) {}

    Value choices(const QString& userName, const QString& /*locale*/, bool isClient)
    {
        const Caller caller = Caller::named(m_world, userName).expectClient(isClient);
        const WorkOrderSetup& setup = m_world.workOrderSetup;
        // Keyed by ID, so a client with several sites is offered once, under the name of the last
        // site visited.
        Map<QString> clients;
        Map<QString> locations;
        for (const Site& site : std::as_const(m_world.sites)) {
            if (caller.sees(site)) {
                clients.insert(site.location->clientId(), site.location->clientName());
                locations.insert(site.location->id(), site.location->name());
            }
        }
        // Both sets of dialog statuses are sent whichever side is asking, whereas the custom
        // statuses and message types depend on the side.
        return Object::create({
            {u"clients"_s, choicesOf(clients)},
            {u"serviceLocations"_s, choicesOf(locations)},
            {u"messageUpdaters"_s, choicesOf(updatersFor(caller))},
            {u"spMessageStatusTypes"_s, dialogStatuses(false)},
            {u"clientMessageStatusTypes"_s, dialogStatuses(true)},
            {u"WOStatuses"_s, customStatusesFor(caller)},
            {u"messageTypes"_s, setup.messageTypesAt({}, isClient)},
            {u"SPPriorities"_s, setup.prioritiesOf(providerEntity)},
            {u"clientPriorities"_s, setup.prioritiesOf(clientEntity)},
        });
    }

    // The user name and the position IDs each lead to a caller, and the two must agree before
    // anything is searched. The temporary Search refers to the local caller and is gone before it.
    Value search(const QString& userName, const QString& positionIDCSV, const QString& serviceProviderID,
                 const Ref<Object>& parameters, bool isClient)
    {
        expectProvider(m_world, serviceProviderID);
        const Caller caller = Caller::named(m_world, userName);
        caller.expectClient(isClient).expectSame(Caller::atPosition(m_world, positionIDCSV));
        return Search(caller, Entries(parameters)).resultIDs();
    }

private:
    Map<QString> updatersFor(const Caller& caller) const
    {
        Map<QString> names;
        for (const WorkOrder& workOrder : std::as_const(m_world.workOrders)) {
            // Only the latest entry of a visible work order counts, so someone whose entries have
            // all been followed by others is not offered. Entries without an author ID are skipped
            // because the choice needs an ID as its value.
            const auto entry = caller.sees(workOrder) ? caller.latestEntryOf(workOrder) : nullptr;
            if (entry && !entry->authorID().isEmpty())
                names.insert(entry->authorID(), entry->authorName());
        }
        return names;
    }

    RefList<CustomMessageStatusType> customStatusesFor(const Caller& caller) const
    {
        // The map sorts the statuses of all origins by orderID. It also holds one status for each
        // orderID, so where origins repeat one, the last inserted stays.
        QMap<int, Ref<CustomMessageStatusType>> ordered;
        for (const auto& statuses : std::as_const(m_world.workOrderSetup.statusesByOrigin)) {
            for (const auto& status : statuses) {
                // Clients are offered only the statuses marked visible to them; the provider's
                // side gets them all.
                if (!caller.isClient() || status->visibleToClient())
                    ordered.insert(status->orderID(), status);
            }
        }
        return RefList<CustomMessageStatusType>::from(ordered);
    }

    World& m_world;
};

} // namespace

void addSearchService(Router& router, World& world)
{
    // Both operations share this one instance, which keeps nothing between requests but its
    // reference to the World.
    const auto service = std::make_shared<SearchService>(world);
    router.addOperation(destinations::message, u"getAdvancedInboxSearchDropdowns"_s, service, &SearchService::choices);
    router.addOperation(destinations::message, u"advancedInboxSearch"_s, service, &SearchService::search);
}

} // namespace vz::dev
