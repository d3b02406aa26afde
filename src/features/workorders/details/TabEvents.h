#pragma once

#include "features/workorders/details/ThreadEntry.h"

/// What the tabs tell the work-order page, beside the events of Panes.h.
namespace vz {

struct OpenErrorDialog {};
struct EditDueDateEvent {};
struct ViewSublocationsEvent {};

struct ViewDeficienciesEvent {
    DeficiencyList allDeficiences;
};

/// A change of status has filed this work order, which need not be the one shown any more.
struct MessageFiled {
    QString messageID;
};

} // namespace vz
