#pragma once

#include "model/reports/ReportBase.h"

/// The lines above a chart.
namespace vz {

/// "Goal: 85%" for the key of "Goal".
QString reportLine(const QString& key, const QString& value);

// Without a report these name no place at all, not even "None".
QString sublocationLineOf(const ReportBase* report);
QString sectionLineOf(const ReportBase* report);

} // namespace vz
