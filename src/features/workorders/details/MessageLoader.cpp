/*
 * Starts three or four remote calls side by side and turns their answers into signals. Each
 * handler sets its flag in m_got and emits loadEnded() last, after an answer and after a fault
 * alike, so the loads may end in any order. The record, the statuses and the templates also go to
 * the store, while the priorities stay in m_priorities.
 */
#include "features/workorders/details/MessageLoader.h"

#include "features/messages/MessageFetcher.h"
#include "features/workorders/details/MessageFacts.h"
#include "store/MessageDAO.h"

namespace vz {

void MessageLoader::start(const QString& messageID)
{
    // Has to come first, because cancel() also clears the ID and the flags that are set below.
    cancel();
    m_messageID = messageID;
    const CurrentUser& user = signedInUser();

    if (user.isClientUser())
        call(u"getMessageDOForClientV2"_s, {user.positionIDCSV(), messageID, false}, &MessageLoader::takeRecord);
    else
        call(u"getMessageDOByIDForStandaloneV2"_s, {user.positionIDCSV(), messageID, true, true},
             &MessageLoader::takeRecord);
    call(u"getCustomWOStatusesForMessageOriginTypes"_s, {user.serviceProviderID()}, &MessageLoader::takeStatuses);
    call(u"getOrderedPrioritiesForMessage"_s, {messageID, u"1"_s, user.serviceProviderID()},
         &MessageLoader::takePriorities);

    // Without the role no call is made, so this load counts as ended from the start; otherwise
    // isLoading() would stay true.
    m_got.customQuestions = !user.hasWOCustomViewRole();
    if (!m_got.customQuestions)
        call(u"getMessageCustomQuestionTemplates"_s,
             {messageID, user.isClientUser(), user.positionIDCSV(), user.serviceProviderID(), user.personID()},
             &MessageLoader::takeTemplates);
}

void MessageLoader::cancel()
{
    m_messageRO.cancelAll();
    // The store reports back separately from the server. A late report would mark the statuses of
    // the next work order as ended.
    m_statusesWrite.cancel();
    m_messageID.clear();
    m_got = {};
}

/// A fault reaches the handler as an absent answer.
void MessageLoader::call(const QString& operation, std::vector<Value> arguments, Handler handler)
{
    m_messageRO.call(operation, std::move(arguments), {this, handler},
                     {this, [this, handler](const Fault&) { (this->*handler)({}); }});
}

void MessageLoader::takeRecord(const Value& answer)
{
    m_got.messageDO = true;
    // A record with another ID than the one asked for is treated like an absent one.
    if (const auto message = answer.to<Ref<Message>>(); message && message->id() == m_messageID) {
        MessageDAO().saveUpdateMessages({message});
        emit recordArrived(message);
    } else {
        emit recordFailed();
    }
    emit loadEnded();
}

void MessageLoader::takeStatuses(const Value& answer)
{
    // Serves three endings: no statuses, a finished write and a failed write. The flag waits for
    // the write, so hasGeneralData() does not turn true while the store is still being filled.
    const auto end = m_statusesWrite.bind<>([this] {
        m_got.woStatuses = true;
        emit loadEnded();
    });
    const auto statuses = statusesIn(answer);
    if (!statuses)
        return end();
    emit statusesArrived();
    // The General tab reads them from the store.
    MessageDAO().saveCustomMessageStatusTypes(*statuses, end, end);
}

void MessageLoader::takePriorities(const Value& answer)
{
    m_got.priorities = true;
    m_priorities = answer.to<RefList<Priority>>();
    emit loadEnded();
}

void MessageLoader::takeTemplates(const Value& answer)
{
    m_got.customQuestions = true;
    if (const auto templates = answer.to<RefList<DynamicInspectionTemplate>>(); !templates.isNull()) {
        // Converts the questions in place, before both the store and the receivers of the signal
        // get them.
        forEachQuestion(templates, &DynamicQuestion::convertAnswersForDatabase);
        MessageDAO().saveDynamicTemplates(m_messageID, templates);
        emit templatesArrived(templates);
    } else {
        emit templatesFailed();
    }
    emit loadEnded();
}

} // namespace vz
