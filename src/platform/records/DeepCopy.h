#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A copy that shares nothing with `source`. What is reached twice in the source is one thing in the copy too.
/// Filters and observers are not copied, and no setter's effect runs.
Value deepCopy(const Value& source);

/// The same, except that a record which `isShared` stays the source's own, with all that only it leads to.
Value partialCopy(const Value& source, const std::function<bool(const Record&)>& isShared);

template <typename R>
Ref<R> deepCopy(const Ref<R>& source)
{
    return deepCopy(Value(source)).to<Ref<R>>();
}

} // namespace vz
