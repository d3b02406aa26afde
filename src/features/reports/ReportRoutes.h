#pragma once

#include "model/reports/AverageInspectionReport.h"
#include "model/reports/TimeTrackingEntry.h"
#include "model/reports/TopTenReport.h"
#include "ui/navigation/Route.h"

/// The screens that only other report screens open.
namespace vz::routes {

// Each report says whether it is the copy that the device stored when it was last received, which may be out of date.

/// The two forms of an average-score report. Either may be absent.
struct ScoreReports {
    Ref<AverageInspectionReport> percent = {};
    Ref<AverageInspectionReport> numeric = {};
    bool isStoredCopy = false;
};

struct TopTen {
    Ref<TopTenReport> report = {};
    bool isStoredCopy = false;
};

struct TimeTracking {
    RefList<TimeTrackingEntry> entries = {};
    bool isStoredCopy = false;
};

inline constexpr Route<ScoreReports> averageScores{"AverageInspectionScoreReportPagedScreen"};
inline constexpr Route<TopTen> topTen{"TopTenReportScreen"};
inline constexpr Route<TimeTracking> timeTracking{"TimeTrackingReportScreen"};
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
