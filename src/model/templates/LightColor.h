#pragma once

#include <QString>

namespace vz {

/// Whether dark text belongs on the colour "RRGGBB". Text that is no colour counts as black.
bool isLightHexColor(QStringView hex);

} // namespace vz
