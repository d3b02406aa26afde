#pragma once

#include "model/ServerContract.h"
#include "model/people/CurrentUser.h"
#include "model/workorders/InboxSettings.h"
#include "model/workorders/Message.h"
#include "platform/remoting/RemoteObject.h"
#include "store/MessageDAO.h"

#include <QObject>

#include <optional>

namespace vz {

/// The signed-in user's inbox settings. They are read once and then held by AppData, so a change counts before its
/// write has completed.
Ref<InboxSettings> currentInboxSettings();

/// The custom statuses that an answer holds. Absent unless it is a map: an answer of any other kind must not replace
/// the stored ones with none.
std::optional<StatusesByOrigin> statusesIn(const Value& answer);

/// Fetches what lists of work orders are made of, and stores it for the person and the list that it was asked for.
/// A fetch answers once its write has ended, however it did. An answer that is no list counts as a fault.
class MessageFetcher : public QObject {
public:
    /// The ids of the inbox, in its order. Supersedes an earlier fetch of them.
    void fetchIDs(const CurrentUser& user, const InboxSettings& settings, Callback<QStringList> onIDs,
                  Callback<> onFault = {});
    void fetchMessages(const CurrentUser& user, const QStringList& ids, MessageListKind kind,
                       Callback<RefList<Message>> onMessages, Callback<> onFault = {});
    void fetchStatuses(const CurrentUser& user, Callback<> onFault);
    void cancel() { m_messageRO.cancelAll(); }

private:
    RemoteObject m_messageRO{destinations::message};
};

} // namespace vz
