#pragma once

#include "platform/records/Record.h"

namespace vz {

/// The ids of the records, to be bound as one parameter.
template <typename R>
List<QString> idsOf(const RefList<R>& records)
{
    return List<QString>::from(records | std::views::transform([](const Ref<R>& record) { return record->id(); }));
}

} // namespace vz
