#pragma once

#include "model/workorders/InboxSettings.h"
#include "model/workorders/Message.h"
#include "ui/models/RowModel.h"

namespace vz {

/// The subject, or a note that there is none.
QString titleOf(const Message& message);
/// The date that a list in this sort order goes by, as the time when it is today: that of the newest entry when the
/// list is sorted by them and the server gave one, else that of the creation.
QString dateTextOf(const Message& message, int sortType = InboxSettings::SORT_INITIAL);
/// "unsent", "new" or "updated" on the reader's side; empty when the work order needs no attention.
QString markerOf(const Message& message, bool isClient);

/// Work orders as the signed-in user sees them in a list, in the order of their inbox settings: `messageID`, `title`,
/// `location`, `date`, `marker` and `overDue`.
class MessageRows : public RowModel<Ref<Message>> {
public:
    MessageRows();
};

} // namespace vz
