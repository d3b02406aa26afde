/*
 * Fills the work-order part of a World from constant tables: priorities, statuses, message types
 * with their recipients, and the questionnaires shown on posting. addWorkOrderSetup is the entry
 * point and runs the helpers, which turn table rows into model objects and take order numbers from
 * the rows' positions. Most of the result goes into world.workOrderSetup, but the recipients'
 * permissions are written to world.people, so addMessageTypes needs the whole World.
 */
#include "devserver/data/DemoParts.h"
#include "devserver/data/Questionnaire.h"

namespace vz::dev::demo {

namespace {

using namespace Constants;
using Q = DynamicQuestion;
using Status = CustomMessageStatusType;

// The defaults describe an open status that the client sees, so a row spells out flags just where
// it differs. The flags are given by position: {waitingForParts, false} hides a status from the
// client, and reordering these fields would change the meaning of the rows below.
struct StatusRow {
    Named status;
    bool visibleToClient = true;
    bool countsAsCompleted = false;
    bool completesDetails = false;
};

// The position in this table becomes the status's order number, so moving a row renumbers those
// after it.
const StatusRow statuses[]{
    {received}, {scheduled}, {inProgress}, {waitingForParts, false}, {workDone, true, true}, {closed, true, true, true},
};

/// The message types of those who get only some.
const Map<QStringList> selectiveRecipients{
    {nightSupervisor.personID, {cleaning.id, complaint.id}},
    {"15", {cleaning.id, supplyOrder.id, complaint.id}},
    {technician.personID, {repair.id, equipment.id}},
    {"18", {cleaning.id, repair.id, complaint.id}},
    {"24", {cleaning.id}},
    {"27", {repair.id, complaint.id}},
    {engineer.personID, {repair.id}},
};
const QStringList recipientsOfAll{
    manager.personID, dispatch.personID, client.personID, "23", "25", "26", "28", "29", "30"};

// Trailing lists may be left out of a row and are then empty. The satisfaction row, for one, names
// a location but no message type.
struct QuestionsRow {
    Questionnaire questionnaire;
    QStringList templateTypes;
    QStringList locationIDs;
    QStringList messageTypeIDs;
};

// clang-format off
const QList<QuestionsRow> postQuestions{
    {{siteAccess, "Getting in", {
        {Q::QUESTION_TYPE_RADIO, "May the crew enter when nobody is there?", {"Yes", "No, call first"}, {}, true},
        {Q::QUESTION_TYPE_CHECKBOX, "Best times to come", {"Morning", "Afternoon", "After hours"}},
        {Q::QUESTION_TYPE_TEXT, "Contact on site", {}, oneLine(2, 40)},
     }},
     {DYNAMIC_INSPECTION_TYPE_WORK_ORDER_NEW, DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_NEW}, {harborPoint.id}},
    {{repairDetails, "About the repair", {
        {Q::QUESTION_TYPE_DROPDOWN, "Which trade is needed?", {"Plumbing", "Electrical", "Carpentry", "Not sure"}, {}, true},
        {Q::QUESTION_TYPE_SELECTION, "Can the area still be used?", {"Fully", "In part", "Not at all"}},
     }},
     {DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_NEW, DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_NEW,
      DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_NEW}, {}, {repair.id}},
    {{laborEstimate, "Our estimate", {
        {Q::QUESTION_TYPE_NUMERIC, "Hours of labor", {}, between(0, 200, true)},
        {Q::QUESTION_TYPE_RADIO, "Is it covered by the contract?", {"Yes", "No, bill separately"}},
     }, true},
     {DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_NEW, DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_REPLY,
      DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_NEW, DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_REPLY},
     {harborPoint.id}, {equipment.id}},
    {{visitReport, "This visit", {
        {Q::QUESTION_TYPE_NUMERIC, "Minutes on site", {}, between(0, 600, false)},
        {Q::QUESTION_TYPE_RADIO, "Is another visit needed?", {"Yes", "No"}},
     }},
     {DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_REPLY}, {}, {repair.id}},
    {{satisfaction, "How are we doing?", {
        {Q::QUESTION_TYPE_SELECTION, "How satisfied are you so far?", {"Very", "Mostly", "Not at all"}},
     }},
     {DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_REPLY}, {harborPoint.id}},
};
// clang-format on

void addPriorities(WorkOrderSetup& setup, const QString& entityTypeID, const QList<Named>& rows)
{
    // The count restarts with each call, so the provider's and the client's priorities are
    // numbered separately: emergency to low get 1 to 4, then urgent to whenConvenient get 1 to 3.
    for (int orderID = 0; const Named& row : rows) {
        const auto priority = makeNamed<Priority>(row);
        priority->setEntityTypeID(entityTypeID);
        priority->setOrderID(++orderID);
        setup.priorities.append(priority);
    }
}

void addStatuses(WorkOrderSetup& setup)
{
    // The list is const and still grows, because const fixes the RefList handle and not the
    // contents it refers to.
    const RefList<Status> all;
    for (const StatusRow& row : statuses) {
        // The id in the table has to be numeric text, since toInt turns other text into 0.
        const auto status = make<Status>(row.status.id.toInt());
        status->setName(row.status.name);
        status->setVisibleToClient(row.visibleToClient);
        status->setCountsAsCompleted(row.countsAsCompleted);
        status->setCompletesDetails(row.completesDetails);
        // The size is read before the append, so the first status gets 1 and closed, the sixth,
        // gets 6.
        status->setOrderID(all.size() + 1);
        all.append(status);
    }
    // Statuses are looked up by origin and id together, as Story::status does, so the same list is
    // entered under six origins. An origin missing here would have no entry in the map.
    for (const QString origin :
         {Status::ORIGIN_TYPE_CLIENT, Status::ORIGIN_TYPE_SP_EXTERNAL, Status::ORIGIN_TYPE_SP_INTERNAL,
          Status::ORIGIN_TYPE_CLIENT_SURVEY, Status::ORIGIN_TYPE_INSPECTION, Status::ORIGIN_TYPE_JOB_SCHEDULE})
        setup.statusesByOrigin.insert(origin, all);
}

void addMessageTypes(World& world)
{
    WorkOrderSetup& setup = world.workOrderSetup;
    for (const Named& type : {cleaning, repair, supplyOrder, complaint, equipment})
        setup.messageTypes.append(make<MessageType>(type.id, type.name, QString(), type.id == equipment.id));
    // An empty list differs from no entry. Story's constructor falls back on the type it was given
    // when a location has no entry, whereas Birch Street's empty list admits no type and Elm
    // Court's admits just cleaning.
    setup.messageTypeIDsByLocation = {{birchStreet.id, {}}, {elmCourt.id, {cleaning.id}}};

    for (const QString& personID : recipientsOfAll)
        world.people[personID].permission = MESSAGE_TYPE_PERMISSION_TYPE_ALL;
    // This loop runs second, so a person named in both tables would end up with the selective
    // permission.
    for (const auto& [personID, typeIDs] : selectiveRecipients.asKeyValueRange()) {
        world.people[personID].permission = MESSAGE_TYPE_PERMISSION_TYPE_SELECT;
        world.people[personID].messageTypeIDs = typeIDs;
    }
}

void addPostQuestions(WorkOrderSetup& setup)
{
    for (const QuestionsRow& row : postQuestions) {
        // toTemplate builds a new template for each row, so the types appended next belong to that
        // row alone.
        const auto questions = row.questionnaire.toTemplate();
        // One questionnaire can serve several situations: the labor estimate gets four types, for
        // new internal posts and for replies to them.
        for (const QString& typeID : row.templateTypes)
            questions->types().append(make<Type>(typeID));
        setup.postQuestions.append({questions, row.locationIDs, row.messageTypeIDs});
    }
}

} // namespace

void addWorkOrderSetup(World& world)
{
    // Story::priority tries the provider's priorities before the client's. An id used in both
    // groups would therefore resolve to the provider's.
    addPriorities(world.workOrderSetup, providerEntity, {emergency, high, normal, low});
    addPriorities(world.workOrderSetup, clientEntity, {urgent, soon, whenConvenient});
    addStatuses(world.workOrderSetup);
    addMessageTypes(world);
    addPostQuestions(world.workOrderSetup);
}

} // namespace vz::dev::demo
