#pragma once

#include "platform/Callback.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace vz {

namespace detail {
void runInBackground(std::function<void()> work, std::function<void()> finish);
}

/// Runs `work` on another thread and hands its result to `done` on this one. The work must own all that it touches.
template <typename Work, typename Result = std::invoke_result_t<Work>>
void computeInBackground(Work work, std::type_identity_t<Callback<const Result&>> done)
{
    const auto result = std::make_shared<Result>();
    detail::runInBackground([work = std::move(work), result] { *result = work(); },
                            [done = std::move(done), result] { done(*result); });
}

/// Whether any result is still to be handed over.
bool isComputingInBackground();

} // namespace vz
