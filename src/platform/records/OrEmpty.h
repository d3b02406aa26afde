#pragma once

#include "platform/records/Value.h"

namespace vz {

/// The record, or a new one's values when it is absent: `orEmpty(message.source()).id()`.
template <typename R>
const R& orEmpty(const Ref<R>& record)
{
    static const R empty;
    return record ? *record : empty;
}

} // namespace vz
