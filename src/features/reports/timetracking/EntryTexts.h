#pragma once

#include "model/reports/TimeTrackingEntry.h"

/// How a badge scan reads in its row and on its page.
namespace vz {

/// Invalid for an entry without one.
QDateTime scanTimeOf(const TimeTrackingEntry& entry);
QString scanTimeText(const TimeTrackingEntry& entry);
QString scanTypeText(const TimeTrackingEntry& entry);
/// Who was scanned and how, and on a second line where. Empty unless the badge has both names.
QString scanMessage(const TimeTrackingEntry& entry);

} // namespace vz
