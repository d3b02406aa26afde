#pragma once

namespace vz {

/// Makes Ctrl+C, a closed terminal and a request to terminate leave the event loop in order, so that the work in
/// progress is saved. The same signal a second time ends the process at once.
void quitOnSignals();

} // namespace vz
