#include "features/messages/MessageFetcher.h"

#include "platform/records/Conversions.h"
#include "platform/records/Object.h"
#include "platform/records/ValueList.h"
#include "session/AppData.h"

namespace vz {
namespace {

Callback<Fault> whateverTheFault(const QObject* receiver, Callback<> onFault)
{
    return {receiver, [onFault = std::move(onFault)](const Fault&) { onFault(); }};
}

} // namespace

Ref<InboxSettings> currentInboxSettings()
{
    AppData& appData = AppData::getInstance();
    if (!appData.inboxSettings())
        appData.setInboxSettings(MessageDAO().loadInboxSettings(appData.currentUser()->personID()));
    return appData.inboxSettings();
}

std::optional<StatusesByOrigin> statusesIn(const Value& answer)
{
    if (!answer.getIf<Ref<Object>>() && !answer.getIf<Ref<ValueList>>())
        return std::nullopt;
    return answer.to<StatusesByOrigin>();
}

void MessageFetcher::fetchIDs(const CurrentUser& user, const InboxSettings& settings, Callback<QStringList> onIDs,
                              Callback<> onFault)
{
    const auto store = [this, personID = user.personID(), onIDs, onFault](const Value& answer) {
        const auto ids = answer.to<List<QString>>();
        if (ids.isNull())
            return onFault();
        const Callback<> goOn(this, [onIDs, ids] { onIDs(ids.toQList()); });
        MessageDAO().saveUpdatePersonMessages(personID, ids, MessageListKind::Inbox, goOn, goOn);
    };
    const QString operation =
        user.isClientUser() ? u"getClientMessagesJustIDsForStandalone"_s : u"getSPInboxMessagesJustIDsForStandalone"_s;
    m_messageRO.cancel(operation);
    m_messageRO.call(operation, {user.positionIDCSV(), user.serviceProviderID(), u"1"_s, settings.sortTypeStr()},
                     {this, store}, whateverTheFault(this, onFault));
}

void MessageFetcher::fetchMessages(const CurrentUser& user, const QStringList& ids, MessageListKind kind,
                                   Callback<RefList<Message>> onMessages, Callback<> onFault)
{
    const auto store = [this, kind, onMessages, onFault](const Value& answer) {
        const auto messages = answer.to<RefList<Message>>();
        if (messages.isNull())
            return onFault();
        const Callback<> goOn(this, [onMessages, messages] { onMessages(messages); });
        MessageDAO().saveUpdateMessages(messages, kind, goOn, goOn);
    };
    m_messageRO.call(u"getMessageDOByIDsForStandaloneV2"_s,
                     {user.positionIDCSV(), commaSeparated(ids), !user.isClientUser(), false}, {this, store},
                     whateverTheFault(this, onFault));
}

void MessageFetcher::fetchStatuses(const CurrentUser& user, Callback<> onFault)
{
    const auto store = [](const Value& answer) {
        if (const auto statuses = statusesIn(answer))
            MessageDAO().saveCustomMessageStatusTypes(*statuses);
    };
    m_messageRO.call(u"getCustomWOStatusesForMessageOriginTypes"_s, {user.serviceProviderID()}, {this, store},
                     whateverTheFault(this, std::move(onFault)));
}

} // namespace vz
