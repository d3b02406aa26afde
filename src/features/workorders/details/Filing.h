#pragma once

#include "platform/Callback.h"

#include <QString>

namespace vz {

/// Files a work order on the signed-in user's side, and answers whether the server did. The call goes on when its
/// asker is gone, and then only marks the inbox as stale.
void fileCloseMessage(const QString& messageID, Callback<bool> done);

} // namespace vz
