#pragma once

#include <QString>

namespace vz {

/// "999 bytes", "0.98 KB", "1.5 MB".
QString fileSizeText(double bytes);

} // namespace vz
