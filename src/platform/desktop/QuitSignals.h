#pragma once

namespace vz {

/// Makes Ctrl+C, a closed terminal and a request to terminate leave the event loop in order, so that the work in
/// progress is saved, without waiting long for what another program holds (see Quitting.h). The same signal a second
/// time ends the process at once.
void quitOnSignals();

} // namespace vz
