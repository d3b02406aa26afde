#pragma once

#include "features/upload/UploadProgress.h"
#include "platform/storage/StorageFault.h"

#include <QString>

namespace vz {

/// What to tell the user about a step or an ending; a write that failed names its fault.
QString messageFor(UploadProgress progress, StorageFault fault = StorageFault::Unknown);

} // namespace vz
