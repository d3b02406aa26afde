#pragma once

#include "features/workorders/details/ThreadEntry.h"
#include "model/workorders/Message.h"
#include "platform/Callback.h"
#include "ui/navigation/Route.h"

/// The tabs of the work-order page, and the pages that it pushes.
namespace vz::routes {

inline constexpr Route<Ref<Message>> messageThread{"MessageDetailMessageScreen"};
inline constexpr Route<Ref<MessageBundle>> messageGeneral{"MessageDetailGeneralScreen"};
inline constexpr Route<DeficiencyList> messageDeficiencies{"MessageDetailDeficienciesScreen"};
inline constexpr Route<RefList<SubLocation>> messageSublocations{"MessageSublocationsScreen"};

struct DueDateChange {
    Ref<Message> message;
    /// Called once `message` has the new due date.
    Callback<> onSaved;
};

inline constexpr Route<DueDateChange> messageDueDate{"MessageDueDateScreen"};

} // namespace vz::routes
