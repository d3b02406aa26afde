#pragma once

#include "model/reports/PastInspection.h"
#include "ui/navigation/Route.h"

/// The read-only inspection, which takes one with its lines and questions, and the screens inside it.
namespace vz::routes {

inline constexpr Route<Ref<PastInspection>> viewOnlyInspection{"ViewOnlyInpectionNavigationScreen"};
inline constexpr Route<Ref<PastInspection>> viewOnlySummary{"ViewOnlySummaryScreen"};
inline constexpr Route<RefList<PastInspectionDetail>> viewOnlyServices{"ViewOnlyServicesScreen"};
inline constexpr Route<Ref<PastInspectionDetail>> pastInspectionDetail{"PastInspectionDetailScreen"};

} // namespace vz::routes
