#pragma once

#include "features/reports/ReportPlace.h"
#include "features/reports/ReportRoutes.h"

namespace vz {

/// The forms in the server's answer that have scores and inspections, each marked with its format, time and place.
routes::ScoreReports usableScoreReports(const Value& answer, const ReportPlace& place);

} // namespace vz
