/*
 * Sends changes of a work order to the server and carries accepted ones over to the local data.
 * Each public function passes request() an operation, its arguments and a `take` function that
 * turns the server's answer into a ChangeOutcome. Where a value is changed locally, `take` updates
 * both the message object and the local store, and does so only after the server has answered. A
 * fault skips `take` and ends as Failed, so the local data then stays as it was.
 */
#include "features/workorders/details/Changes.h"

#include "features/workorders/InboxState.h"
#include "features/workorders/details/MessageFacts.h"
#include "model/ServerContract.h"
#include "model/workorders/DueDate.h"
#include "platform/Literals.h"
#include "platform/records/Object.h"
#include "platform/remoting/RemoteObject.h"
#include "store/MessageDAO.h"

#include <functional>

namespace vz {
namespace {

using enum ChangeOutcome;

// One running request. It is a child of the inbox state and the context of both callbacks, so the
// answer is still handled after the view that asked for the change has closed.
struct Change : QObject {
    using QObject::QObject;

    RemoteObject messageRO{destinations::message};
};

/// `take` reads the server's answer and keeps what was accepted, whoever has left.
void request(const QString& operation, std::vector<Value> arguments, std::function<ChangeOutcome(const Value&)> take,
             ChangeDone done)
{
    auto* change = new Change(&InboxState::current());
    const auto end = [change, done = std::move(done)](ChangeOutcome outcome) {
        // Deferred, because this runs inside a callback of the change's own remote object, which a
        // direct delete would destroy during the call.
        change->deleteLater();
        if (isAccepted(outcome) && !done)
            InboxState::current().needsRefresh = true;
        done(outcome);
    };
    change->messageRO.call(operation, std::move(arguments),
                           {change, [end, take = std::move(take)](const Value& answer) { end(take(answer)); }},
                           {change, [end](const Fault&) { end(Failed); }});
}

// For operations whose answer carries nothing to check: if it arrives at all, the change has been
// made, and only a fault counts as a failure.
ChangeOutcome anyAnswerAccepts(const Value&)
{
    return Changed;
}

} // namespace

void fileCloseMessage(const QString& messageID, ChangeDone done)
{
    // The answer is a plain yes or no here, so this ends as Filed or Refused and not as Changed.
    const auto take = [](const Value& answer) { return answer.to<bool>() ? Filed : Refused; };
    const CurrentUser& user = signedInUser();
    request(u"fileCloseMessage"_s, {messageID, user.positionIDCSV(), user.userName(), user.isClientUser()}, take,
            std::move(done));
}

void reopenMessage(const QString& messageID, ChangeDone done)
{
    request(u"reopenMessage"_s, {messageID, signedInUser().isClientUser()}, anyAnswerAccepts, std::move(done));
}

void sendMessageToProvider(const QString& messageID, ChangeDone done)
{
    // This operation takes one object with named values, where the others in these functions take
    // a list whose order matters.
    const auto parameters = Object::create({{u"userName"_s, signedInUser().userName()},
                                            {u"password"_s, signedInUser().password()},
                                            {u"messageID"_s, messageID}});
    request(u"sendToServiceProvider"_s, {parameters}, anyAnswerAccepts, std::move(done));
}

void changeStatus(const Ref<Message>& message, const Ref<CustomMessageStatusType>& status, bool filesIt,
                  ChangeDone done)
{
    // Holds references to the message and the status, so both still exist when the answer comes.
    const auto take = [message, status](const Value& answer) {
        const QString text = answer.to<QString>();
        // The answer is a text with two accepted values: "true" gives Changed, and "filed" gives
        // Filed, meaning that the new status has also filed the message. Anything else is Refused
        // and leaves the message and the store untouched.
        if (text != "true"_L1 && text != "filed"_L1)
            return Refused;
        message->setCurrentCustomWOStatusType(status);
        MessageDAO().updateMessageCustomMessageStatusType(message->id(), status->id());
        return text == "filed"_L1 ? Filed : Changed;
    };
    const CurrentUser& user = signedInUser();
    request(u"updateCustomWorkOrderStatus"_s,
            {message->id(), status->id(), user.serviceProviderID(), user.personID(), user.userName(),
             user.positionIDCSV(), filesIt},
            take, std::move(done));
}

void changePriority(const Ref<Message>& message, const Ref<Priority>& priority, ChangeDone done)
{
    // The content of the answer is not examined; its arrival is enough to take over the priority.
    const auto take = [message, priority](const Value&) {
        message->setSpPriority(priority);
        MessageDAO().updateMessagePriority(message->id(), priority);
        return Changed;
    };
    request(u"changeSPPriority"_s, {message->id(), signedInUser().personID(), priority->id()}, take, std::move(done));
}

void changeDueDate(const Ref<Message>& message, const QDateTime& dueDate, const QString& reason, Callback<> onSaved,
                   ChangeDone done)
{
    const auto take = [message, dueDate, onSaved = std::move(onSaved)](const Value& answer) {
        if (answer.to<QString>() != "success"_L1)
            return Refused;
        // Must come before the save, which is given the message itself and not the date.
        message->setDueDate(dueDate);
        MessageDAO().saveMessageDueDate(*message);
        // Set for an accepted due date whether or not the caller passed `done`. onSaved() runs
        // before the outcome is reported, and is not called after a refusal or a fault.
        InboxState::current().needsRefresh = true;
        onSaved();
        return Changed;
    };
    // The server expects date and time as two separate texts. A null reason is sent as an empty
    // one.
    const DueDateText text = DueDateText::of(dueDate);
    request(u"saveMessageDueDate"_s,
            {text.date, text.time, reason.isNull() ? u""_s : reason, signedInUser().personID(),
             signedInUser().positionIDCSV(), message->id()},
            take, std::move(done));
}

} // namespace vz
