/*
 * Loads what the composing forms need from the server, keeps it, and sends the finished posts. The
 * three location loads clear m_location first; takeLocationData then refills it, marks what the
 * work order already has and makes the default choice. Selections live as flags on these shared
 * records, so the queries here read the user's choices from them. Loads go through load(), which
 * replaces a pending call of the same name and stores before it reports; posts go through send(),
 * which turns an answer or a fault into one Ending.
 */
#include "features/workorders/compose/WorkOrderDataManager.h"

#include "features/workorders/details/MessageFacts.h"
#include "model/Constants.h"
#include "platform/records/Conversions.h"
#include "ui/theme/Texts.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vz {
namespace {

using namespace Constants;
using Outcome = WorkOrderDataManager::Outcome;
using Ending = WorkOrderDataManager::Ending;

constexpr auto locationDataCall = "getServiceLocationWorkOrderData"_L1;
constexpr auto locationQuestionsCall = "getDynamicInspectionsListBySL"_L1;
constexpr auto typeQuestionsCall = "getDynamicInspectionsListByMessageTypes"_L1;

struct TemplateTypes {
    QString client;
    QString internal;
    QString plain;

    // A client user gets the client type even when isInternal is true, for isClient is tested
    // first.
    QString of(bool isClient, bool isInternal) const { return isClient ? client : isInternal ? internal : plain; }
};

const TemplateTypes workOrderNew{DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_NEW,
                                 DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_NEW,
                                 DYNAMIC_INSPECTION_TYPE_WORK_ORDER_NEW};
const TemplateTypes workOrderReply{DYNAMIC_INSPECTION_TYPE_CLIENT_WORK_ORDER_REPLY,
                                   DYNAMIC_INSPECTION_TYPE_INTERNAL_WORK_ORDER_REPLY,
                                   DYNAMIC_INSPECTION_TYPE_WORK_ORDER_REPLY};
const TemplateTypes messageTypeNew{DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_NEW,
                                   DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_NEW,
                                   DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_NEW};
const TemplateTypes messageTypeReply{DYNAMIC_INSPECTION_TYPE_CLIENT_MESSAGE_TYPE_REPLY,
                                     DYNAMIC_INSPECTION_TYPE_INTERNAL_MESSAGE_TYPE_REPLY,
                                     DYNAMIC_INSPECTION_TYPE_MESSAGE_TYPE_REPLY};

/// 0 for anything but a whole number that fits.
int wholeNumberOf(const Value& answer)
{
    // 7 and 7.0 give 7; 7.5, 3000000000, NaN and the text "7" give 0. The range is checked before
    // the cast, as converting a double that does not fit an int is undefined.
    const double number = answer.getIf<int>() || answer.getIf<double>() ? answer.to<double>() : 0;
    return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : 0;
}

RecipientGroups groupsOf(const Value& persons, const Value& membership)
{
    const auto group = [&persons](const QString& key) { return persons[key].to<RefList<MessagePerson>>(); };
    // Row by row, since an absent one must keep its place.
    const List<List<bool>> rows;
    for (const Value& row : membership.to<List<Value>>()) {
        const auto cells = row.to<List<bool>>();
        // With three rows of which the second is absent, the third stays at index 2.
        rows.append(cells.isNull() ? List<bool>() : cells);
    }
    return {group(MESSAGE_TYPE_PERMISSION_TYPE_ALL), group(MESSAGE_TYPE_PERMISSION_TYPE_SELECT),
            group(MESSAGE_TYPE_PERMISSION_TYPE_NONE), rows};
}

template <typename Choice>
void selectAndLock(Choice& choice)
{
    // The two flags are read apart: a locked choice still counts as selected, but
    // getMessageTypeIDsCSV leaves a locked type out.
    choice.setSelected(true);
    choice.setEnabled(false);
}

/// A word too long for a sentence is not the server's word for a refusal.
constexpr qsizetype longestWord = 200;

Ending failureOf(const Value& word, const QString& fallback = {})
{
    if (word.to<QString>() == "exceededFileQuota"_L1)
        return {Outcome::OverQuota};
    const QString* text = word.getIf<QString>();
    // Blank text gives way to the fallback, and the length is measured after trimming: " closed "
    // becomes "closed", while 201 characters become an empty word, for which failureText has a
    // general text.
    const QString said = (text && !text->trimmed().isEmpty() ? *text : fallback).trimmed();
    return {Outcome::Refused, said.size() <= longestWord ? said : QString()};
}

Ending outcomeOf(const Value& word)
{
    return word.to<QString>() == "success"_L1 ? Ending{Outcome::Sent} : failureOf(word);
}

/// A server may take a forward and answer nothing, and then the recipients have it: to send it again would be twice.
Ending forwardOutcomeOf(const Value& word)
{
    const QString* text = word.getIf<QString>();
    // Null and "" count as sent, but a single space goes on to outcomeOf and is a refusal with no
    // word.
    return word.isNull() || (text && text->isEmpty()) ? Ending{Outcome::Sent} : outcomeOf(word);
}

/// Our own faults mean that no answer of the server came; any other is the server's refusal.
Ending outcomeOf(const Fault& fault)
{
    for (const QLatin1StringView own :
         {Fault::sendFailed, Fault::timedOut, Fault::certificateRefused, Fault::badAnswer})
        if (fault.text == own)
            return {Outcome::Failed};
    // The body is tried before the text, so a quota word in it still gives OverQuota.
    return failureOf(fault.body, fault.text);
}

} // namespace

WorkOrderDataManager::WorkOrderDataManager() : m_isClient(signedInUser().isClientUser()) {}

void WorkOrderDataManager::getMaxSingleFileSize(Answer answer)
{
    const auto store = [this](const Value& size) { m_maxSingleFileSize = wholeNumberOf(size); };
    load(u"getMaxSingleFileSize"_s, {}, store, std::move(answer));
}

void WorkOrderDataManager::getOrderedPriorities(Answer answer)
{
    const auto store = [this](const Value& priorities) { m_priorities = priorities.to<RefList<Priority>>(); };
    load(u"getOrderedPriorities"_s, {signedInUser().serviceProviderID(), m_isClient ? u"2"_s : u"1"_s}, store,
         std::move(answer));
}

void WorkOrderDataManager::getDataForNewWorkOrder(const QString& locationID, bool isInternal, Answer answer)
{
    getServiceLocationWorkOrderData({.locationID = locationID,
                                     .templateType = workOrderNew.of(m_isClient, isInternal),
                                     .withPlaces = true,
                                     .withQuestions = true,
                                     .withRecipients = true},
                                    std::move(answer));
}

void WorkOrderDataManager::getDataForReply(const QString& locationID, bool isInternal, Answer answer)
{
    getServiceLocationWorkOrderData({.locationID = locationID,
                                     .templateType = workOrderReply.of(m_isClient, isInternal),
                                     .messageID = u""_s,
                                     .withQuestions = true},
                                    std::move(answer));
}

void WorkOrderDataManager::getDataForForward(const QString& locationID, const QString& messageID, Answer answer)
{
    // withQuestions stays off and the template type empty, as a forward carries no answers.
    getServiceLocationWorkOrderData({.locationID = locationID, .messageID = messageID, .withRecipients = true},
                                    std::move(answer));
}

void WorkOrderDataManager::forgetLocation()
{
    // An answer for the former location would otherwise be written into the emptied record. The
    // file size limit and the priorities lie outside m_location and stay.
    for (const QString operation : {locationDataCall, locationQuestionsCall, typeQuestionsCall})
        m_dataService.cancel(operation);
    m_location = {};
}

void WorkOrderDataManager::getDynamicInspectionsListBySL(const QString& locationID, bool isInternal, Answer answer)
{
    const auto store = [this](const Value& templates) {
        m_location.workOrderTemplates = templates.to<RefList<DynamicInspectionTemplate>>();
    };
    load(locationQuestionsCall, {locationID, workOrderNew.of(m_isClient, isInternal), true}, store, std::move(answer));
}

void WorkOrderDataManager::getDynamicInspectionsListByMessageTypes(bool isInternal, Answer answer)
{
    // The IDs are read from the flags at this moment, so a later change of the selection needs
    // another call.
    loadMessageTypeTemplates(typeQuestionsCall, getMessageTypeIDsCSV(), messageTypeNew.of(m_isClient, isInternal),
                             std::move(answer));
}

void WorkOrderDataManager::getMTDynamicInspectionsListByMessageID(const QString& messageID, bool isInternal,
                                                                  Answer answer)
{
    loadMessageTypeTemplates(u"getMTDynamicInspectionsListByMessageID"_s, messageID,
                             messageTypeReply.of(m_isClient, isInternal), std::move(answer));
}

void WorkOrderDataManager::createNewWorkOrder(const Post& post, Callback<Ending> ended)
{
    // The parameter type of send() picks the overload of outcomeOf that takes a Value, not the one
    // for a Fault.
    send(u"createNewWorkOrder"_s, {post.record(), m_isClient}, outcomeOf, std::move(ended));
}

void WorkOrderDataManager::saveReply(const Post& post, Callback<Ending> ended)
{
    send(u"saveReply"_s, {post.record(), m_isClient}, outcomeOf, std::move(ended));
}

void WorkOrderDataManager::saveInternalNote(const Post& post, Callback<Ending> ended)
{
    send(u"saveInternalNote"_s, {post.record()}, outcomeOf, std::move(ended));
}

void WorkOrderDataManager::saveMessageForward(const Post& post, Callback<Ending> ended)
{
    send(u"saveMessageForward"_s, {post.record(), m_isClient}, forwardOutcomeOf, std::move(ended));
}

QString WorkOrderDataManager::Ending::failureText(const QString& unreachableKey) const
{
    switch (outcome) {
    case Outcome::OverQuota:
        return Texts::get(u"air.error.maxFileQuotaExceeded"_s);
    case Outcome::Refused:
        return word.isEmpty() ? Texts::get(u"air.error.PostRefused"_s)
                              : Texts::get(u"air.error.PostRefusedSaying"_s, {word});
    // Failed ends up here. Sent would too, so ask only about a post that did not go.
    default:
        return Texts::get(unreachableKey);
    }
}

QString WorkOrderDataManager::getMessageTypeIDsCSV() const
{
    QStringList ids;
    for (const auto& type : m_location.messageTypes) {
        // Locked types belong to the work order already. With A selected and locked, B selected
        // and C unselected, the result is "B".
        if (type->selected() && type->enabled())
            ids.append(type->id());
    }
    return commaSeparated(ids);
}

RefList<DynamicInspectionTemplate> WorkOrderDataManager::customQuestionTemplates() const
{
    const auto templates = RefList<DynamicInspectionTemplate>::from(m_location.workOrderTemplates);
    for (const auto& candidate : m_location.messageTypeTemplates) {
        // Templates 1 and 2 of the work order with 2 and 3 of the message types give 1, 2, 3; for
        // 2 the work order's own record is the one used.
        if (!m_location.workOrderTemplates.find([&](const auto& known) { return known->id() == candidate->id(); }))
            templates.append(candidate);
    }
    return templates;
}

void WorkOrderDataManager::getServiceLocationWorkOrderData(const LocationQuery& query, Answer answer)
{
    // Clears at once, so until the answer comes, and after a failure, the accessors show no data
    // of the former location.
    forgetLocation();
    load(locationDataCall,
         {query.locationID, signedInUser().divisionIDCSV(), query.templateType, query.messageID, !m_isClient,
          m_isClient, query.withPlaces, query.withQuestions, query.withRecipients},
         std::bind_front(&WorkOrderDataManager::takeLocationData, this), std::move(answer));
}

void WorkOrderDataManager::takeLocationData(const Value& data)
{
    const qint64 size = leadingInteger(data[u"maxSingleFileSize"].to<QString>()).value_or(0);
    // Values out of range are clamped, not dropped as in wholeNumberOf: 3000000000 becomes
    // 2147483647 and -5 becomes 0. Text without a number gives 0.
    m_maxSingleFileSize = int(std::clamp<qint64>(size, 0, std::numeric_limits<int>::max()));
    m_location.sublocations = data[u"sublocations"].to<RefList<SubLocation>>();
    m_location.clientRecipients =
        groupsOf(data[u"potentialClientRecipients"], data[u"clientMessageTypeMembershipArray"]);
    m_location.spRecipients = groupsOf(data[u"potentialSPRecipients"], data[u"spMessageTypeMembershipArray"]);
    m_location.workOrderTemplates = data[u"customQuestions"].to<RefList<DynamicInspectionTemplate>>();
    m_location.messageTypes = data[u"messageTypes"].to<RefList<MessageType>>();
    // The marks are flags on the records stored above, so the lists must be in place first. The
    // default choice comes last and adds to the marks without unlocking or unselecting anything.
    markPreviousMessageRecipients(data[u"currentRecipientPositionIDs"].to<QStringList>());
    markPreviousMessageTypes(data[u"selectedMessageTypes"].to<RefList<MessageType>>());
    makeDefaultChoice();
}

void WorkOrderDataManager::markPreviousMessageRecipients(const QStringList& positionIDs)
{
    const QSet<QString> previous(positionIDs.begin(), positionIDs.end());
    // The braces copy both groups, but the copies refer to the same person records, so the marks
    // reach m_location.
    for (const RecipientGroups& side : {m_location.clientRecipients, m_location.spRecipients}) {
        for (const auto& person : side.everyone()) {
            // Matching is by position, so two persons in one position are both marked, and a
            // person without a position is passed over.
            if (person->position() && previous.contains(person->position()->id()))
                selectAndLock(*person);
        }
    }
}

void WorkOrderDataManager::markPreviousMessageTypes(const RefList<MessageType>& previous)
{
    for (const auto& type : m_location.messageTypes) {
        if (previous.find([&type](const auto& other) { return other->id() == type->id(); }))
            selectAndLock(*type);
    }
}

void WorkOrderDataManager::makeDefaultChoice()
{
    // A single type is selected but not locked, so its ID goes into the post unless it was marked
    // before. With several types nothing is chosen.
    if (m_location.messageTypes.size() == 1) {
        m_location.messageTypes.first()->setSelected(true);
    } else if (m_location.messageTypes.isEmpty() && m_isClient) {
        // Without message types a client user starts with everyone in the "all" group of
        // spRecipients selected; for other users nobody is added.
        for (const auto& person : m_location.spRecipients.all)
            person->setSelected(true);
    }
}

void WorkOrderDataManager::loadMessageTypeTemplates(const QString& operation, const QString& subject,
                                                    const QString& templateType, Answer answer)
{
    const auto store = [this](const Value& templates) {
        m_location.messageTypeTemplates = templates.to<RefList<DynamicInspectionTemplate>>();
    };
    load(operation, {subject, templateType, signedInUser().serviceProviderID(), !m_isClient}, store, std::move(answer));
}

void WorkOrderDataManager::load(const QString& operation, std::vector<Value> arguments,
                                std::function<void(const Value&)> store, Answer answer)
{
    const auto takeResult = [store = std::move(store), arrived = answer.arrived](const Value& result) {
        // Stored first, because arrived() may read the accessors at once. After a fault store is
        // not called and the field keeps its value.
        store(result);
        arrived();
    };
    m_dataService.cancel(operation);
    // The callbacks reach this object through store, so they are bound to m_lifetime, a member
    // that ends with it.
    m_dataService.call(operation, std::move(arguments), m_lifetime.bind<Value>(takeResult),
                       m_lifetime.bind<Fault>([failed = answer.failed](const Fault&) { failed(); }));
}

void WorkOrderDataManager::send(const QString& operation, std::vector<Value> arguments,
                                Ending (*readAnswer)(const Value&), Callback<Ending> ended)
{
    // No cancel here, unlike load(): a second post must not call back the first, which the server
    // may have taken already.
    const auto takeWord = [ended, readAnswer](const Value& word) { ended(readAnswer(word)); };
    m_dataService.call(operation, std::move(arguments), m_lifetime.bind<Value>(takeWord),
                       m_lifetime.bind<Fault>([ended](const Fault& fault) { ended(outcomeOf(fault)); }));
}

} // namespace vz
