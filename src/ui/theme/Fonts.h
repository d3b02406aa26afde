#pragma once

namespace vz {

/// Loads the text font and the icon font, and makes the text font the default. Only the first call does anything.
void installFonts();

} // namespace vz
