#pragma once

#include "platform/Callback.h"

class QQuickItem;

namespace vz {

/// Calls `upload` at once, or on a mobile data connection only when the user has agreed.
void confirmMobileData(QQuickItem* view, Callback<> upload);

} // namespace vz
