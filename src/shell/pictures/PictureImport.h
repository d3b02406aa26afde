#pragma once

#include "shell/pictures/FileSelectionUtil.h"

#include <functional>

namespace vz {

/// Reads, normalises and encodes a picture off the UI thread, stores it, and answers with its stored path or a failure.
/// Nothing is stored for a view that has gone.
void importPicture(QQuickItem* view, std::function<QByteArray()> readBytes, FileSelectionUtil::Answer answer);

} // namespace vz
