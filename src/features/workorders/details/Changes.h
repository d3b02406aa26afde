#pragma once

#include "model/workorders/Message.h"
#include "platform/Callback.h"

/// What the signed-in user has the server do to a work order. A change goes on when its asker is gone, until logout:
/// once accepted it still reaches the given record and the store, and then marks the inbox as stale.
namespace vz {

enum class ChangeOutcome { Failed, Refused, Changed, Filed };
using ChangeDone = Callback<ChangeOutcome>;

inline bool isAccepted(ChangeOutcome outcome)
{
    return outcome == ChangeOutcome::Changed || outcome == ChangeOutcome::Filed;
}

/// Files it on the user's side.
void fileCloseMessage(const QString& messageID, ChangeDone done);
void reopenMessage(const QString& messageID, ChangeDone done);
void sendMessageToProvider(const QString& messageID, ChangeDone done);

/// `filesIt` is the user's answer to whether a status that counts as completed files the work order.
void changeStatus(const Ref<Message>& message, const Ref<CustomMessageStatusType>& status, bool filesIt,
                  ChangeDone done);
void changePriority(const Ref<Message>& message, const Ref<Priority>& priority, ChangeDone done);
/// `onSaved` is called before `done`, once `message` has the new due date.
void changeDueDate(const Ref<Message>& message, const QDateTime& dueDate, const QString& reason, Callback<> onSaved,
                   ChangeDone done);

} // namespace vz
