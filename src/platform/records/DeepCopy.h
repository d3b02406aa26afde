#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A copy that shares nothing with `source`. What is reached twice in the source is one thing in the copy too.
/// Filters and observers are not copied, and no setter's effect runs.
Value deepCopy(const Value& source);

template <typename R>
Ref<R> deepCopy(const Ref<R>& source)
{
    return deepCopy(Value(source)).to<Ref<R>>();
}

} // namespace vz
