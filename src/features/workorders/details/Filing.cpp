/*
 * Asks the server to file a work order and hands the yes or no to the caller, with a fault counted
 * as no. The call is carried by an object that belongs to the inbox state instead of the asker's
 * page.
 */
#include "features/workorders/details/Filing.h"

#include "features/workorders/InboxState.h"
#include "features/workorders/details/MessageFacts.h"
#include "model/ServerContract.h"
#include "platform/remoting/RemoteObject.h"

namespace vz {
namespace {

struct Filing : QObject {
    using QObject::QObject;

    RemoteObject messageRO{destinations::message};
};

} // namespace

void fileCloseMessage(const QString& messageID, Callback<bool> done)
{
    auto* filing = new Filing(&InboxState::current());
    const auto end = [filing, done = std::move(done)](bool isFiled) {
        // Answer and fault both end here, so the carrier is released either way.
        filing->deleteLater();
        if (isFiled && !done)
            InboxState::current().needsRefresh = true;
        done(isFiled);
    };
    const CurrentUser& user = signedInUser();
    filing->messageRO.call(u"fileCloseMessage"_s,
                           {messageID, user.positionIDCSV(), user.userName(), user.isClientUser()},
                           {filing, [end](const Value& answer) { end(answer.to<bool>()); }},
                           {filing, [end](const Fault&) { end(false); }});
}

} // namespace vz
