#pragma once

#include <chrono>

namespace vz {

/// Notes that the process has been asked to quit. It may be called from a signal handler.
void noteQuitRequest() noexcept;

/// Whether the process was asked to quit more than `grace` ago. Waits for what another program holds end then, so
/// that the process saves what it can and quits promptly.
bool isQuitRequestOlderThan(std::chrono::milliseconds grace) noexcept;

} // namespace vz
