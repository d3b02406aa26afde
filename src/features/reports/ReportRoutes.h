#pragma once

#include "model/reports/AverageInspectionReport.h"
#include "model/reports/TimeTrackingEntry.h"
#include "model/reports/TopTenReport.h"
#include "ui/navigation/Route.h"

/// The screens that only other report screens open.
namespace vz::routes {

/// The two forms of an average-score report. Either may be absent.
struct ScoreReports {
    Ref<AverageInspectionReport> percent = {};
    Ref<AverageInspectionReport> numeric = {};
};

inline constexpr Route<ScoreReports> averageScores{"AverageInspectionScoreReportPagedScreen"};
inline constexpr Route<Ref<TopTenReport>> topTen{"TopTenReportScreen"};
inline constexpr Route<RefList<TimeTrackingEntry>> timeTracking{"TimeTrackingReportScreen"};
inline constexpr Route<Ref<TimeTrackingEntry>> timeTrackingEntry{"TimeTrackingEntryScreen"};

/// Takes whether the settings for past inspections have changed since the list was last opened.
inline constexpr Route<bool> pastInspections{"PastInspectionsScreen"};

/// A picture's bytes or, without them, its path on the device or on the server.
struct ViewedPicture {
    QByteArray bytes = {};
    QString path = {};
};

inline constexpr Route<ViewedPicture> viewOnlyImage{"ViewOnlyImageScreen"};

} // namespace vz::routes
