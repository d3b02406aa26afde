#pragma once

#include <functional>

namespace vz::test {

/// Runs the event loop until `condition` holds. Returns false when it still does not after a generous real time.
[[nodiscard]] bool waitFor(const std::function<bool()>& condition);

/// Delivers the events that are already posted, deferred deletions included.
void processEvents();

} // namespace vz::test
