#pragma once

#include "features/upload/UploadProgress.h"

#include <QString>

namespace vz {

/// What to tell the user about a step or an ending.
QString messageFor(UploadProgress progress);

} // namespace vz
