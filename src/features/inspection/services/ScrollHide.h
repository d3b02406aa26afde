#pragma once

#include <optional>

namespace vz {

/// Decides from the user's scrolling when bars make room for a list: they go on the way down and return on the way up.
class ScrollHide {
public:
    /// Whether the bars should show after this move; nothing if they should stay as they are.
    std::optional<bool> scrolled(double from, double to, double bottom);

private:
    std::optional<int> m_reference;
};

} // namespace vz
