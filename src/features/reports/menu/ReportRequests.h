#pragma once

#include "features/reports/ReportPlace.h"
#include "ui/navigation/Route.h"

#include <functional>
#include <optional>
#include <vector>

namespace vz {

class CurrentUser;
class ReportSettingsForm;

/// One call for a report. It keeps what it was asked with, whatever the menu shows when the answer comes.
struct ReportRequest {
    /// The screen that shows the report; nothing when there is no report to show.
    using Outcome = std::optional<Destination>;

    QString operation;
    std::vector<Value> arguments;
    /// Queues the answer for the store, if it holds a report.
    std::function<Outcome(const Value& answer)> accept;
    std::function<Outcome()> storedCopy;
};

/// What the reports of the menu are asked with.
struct ReportQuery {
    const CurrentUser& user;
    QString locationID;
    ReportPlace place;
    const ReportSettingsForm& settings;
};

ReportRequest averageScoresRequest(const ReportQuery& query);
ReportRequest timeTrackingRequest(const ReportQuery& query);
ReportRequest topTenRequest(const ReportQuery& query);

/// The end of the same day, `months` earlier. A day that this month lacks runs on into the next.
QDateTime intervalBeginning(QDate today, int months);

} // namespace vz
