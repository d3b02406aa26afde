#pragma once

#include "model/workorders/Message.h"
#include "ui/models/RowModel.h"

namespace vz {

/// The subject, or a note that there is none.
QString titleOf(const Message& message);
/// The time for a work order of today, else the date.
QString dateTextOf(const Message& message);
/// "unsent", "new" or "updated" on the reader's side; empty when the work order needs no attention.
QString markerOf(const Message& message, bool isClient);

/// Work orders as the signed-in user sees them in a list: `messageID`, `title`, `location`, `date`, `marker` and
/// `overDue`.
class MessageRows : public RowModel<Ref<Message>> {
public:
    MessageRows();
};

} // namespace vz
