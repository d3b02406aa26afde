/*
 * Builds the requests for the menu's three reports, each with its operation, its arguments and two
 * functions for later. The first function takes the server's answer, queues a report for the store
 * and gives the screen to open; the second gives the same screen from the stored copy. Both go
 * through screenFor(), which gives nothing for a report without content. The functions hold copies
 * of the ids, place and filter they need, since the query only refers to the user and the
 * settings, which may change or go before an answer comes.
 */
#include "features/reports/menu/ReportRequests.h"

#include "features/reports/menu/ReportSettingsForm.h"
#include "features/reports/scores/ScoreAnswer.h"
#include "model/people/CurrentUser.h"
#include "store/ReportDAO.h"

namespace vz {

namespace {

using Outcome = ReportRequest::Outcome;

// One form with scores is enough. The other is passed along as it is, and may be null or without
// scores.
Outcome screenFor(const routes::ScoreReports& reports)
{
    const auto hasScores = [](const auto& report) { return report && !report->scores().isEmpty(); };
    return hasScores(reports.percent) || hasScores(reports.numeric) ? Outcome(routes::averageScores(reports))
                                                                    : std::nullopt;
}

Outcome screenFor(const routes::TimeTracking& report)
{
    return report.entries.isEmpty() ? std::nullopt : Outcome(routes::timeTracking(report));
}

Outcome screenFor(const routes::TopTen& report)
{
    return !report.report || report.report->values().isEmpty() ? std::nullopt : Outcome(routes::topTen(report));
}

Outcome acceptAverageScores(const QString& locationID, const ReportPlace& place, const Value& answer)
{
    const auto reports = usableScoreReports(answer, place);
    // Each form is saved by itself, as either may be absent.
    for (const auto& report : {reports.percent, reports.numeric}) {
        if (report)
            ReportDAO().saveAverageInspectionScoresReport(*report, locationID);
    }
    return screenFor(reports);
}

// Looks up both forms by location alone, so the copy may be for another place there than the one
// now chosen.
Outcome storedAverageScores(const QString& locationID)
{
    return screenFor(routes::ScoreReports{
        ReportDAO().loadAverageInspectionScoresReport(locationID, Constants::INSPECTION_SCORE_PERCENTAGE),
        ReportDAO().loadAverageInspectionScoresReport(locationID, Constants::INSPECTION_SCORE_NUMBER), true});
}

Outcome acceptTimeTracking(const TimeTrackingFilter& filter, const Value& answer)
{
    const auto entries = answer.to<RefList<TimeTrackingEntry>>();
    // An empty answer writes nothing to the store.
    if (!entries.isEmpty())
        ReportDAO().saveTimeTrackingEntries(entries, filter, Clock::current().now());
    return screenFor(routes::TimeTracking{entries});
}

Outcome acceptTopTen(const QString& locationID, const ReportPlace& place, const Value& answer)
{
    const auto report = make<TopTenReport>();
    // Starts from an empty list, so an answer without entries makes an empty report, which is
    // neither saved nor shown.
    report->setValues({});
    for (const auto& [service, count] : entriesOf(answer))
        report->values().append(make<TopTenEntry>(service, count.to<int>()));
    // Must come before the save, so that the report is stored with its time of receipt and its
    // place names.
    place.stamp(*report);
    if (!report->values().isEmpty())
        ReportDAO().saveTopTenReport(*report, locationID);
    return screenFor(routes::TopTen{report});
}

} // namespace

ReportRequest averageScoresRequest(const ReportQuery& query)
{
    const auto& [user, locationID, place, settings] = query;
    return {
        u"getAverageInspectionReport"_s,
        {user.serviceProviderID(), locationID, place.sublocationID(), place.sectionID(), nullptr, nullptr,
         settings.unratedAsDefault(), settings.unratedAsNA(), settings.kinds().internal, settings.kinds().external,
         settings.months(), true},
        std::bind_front(acceptAverageScores, locationID, place),
        std::bind_front(storedAverageScores, locationID),
    };
}

ReportRequest timeTrackingRequest(const ReportQuery& query)
{
    const auto& [user, locationID, place, settings] = query;
    const bool mostRecentFirst = settings.displayMostRecentFirst();
    // Worked out once and shared by both functions, so entries are saved and looked up under the
    // same filter. As the interval begins at the end of a day, requests made on one day with the
    // same months and place get equal filters.
    const TimeTrackingFilter filter{intervalBeginning(Clock::current().now().date(), settings.months()), locationID,
                                    place.sublocationID(), place.sectionID()};
    return {
        u"getTimeTrackingReport"_s,
        {user.serviceProviderID(), locationID, place.sublocationID(), place.sectionID(), user.divisionIDCSV(),
         user.levelIDCSV(), settings.months(), mostRecentFirst},
        std::bind_front(acceptTimeTracking, filter),
        [filter, mostRecentFirst] {
            // The order is applied when loading, as it was chosen when the request was built; it
            // is not part of the filter.
            return screenFor(routes::TimeTracking{ReportDAO().loadTimeTrackingEntries(filter, mostRecentFirst), true});
        },
    };
}

ReportRequest topTenRequest(const ReportQuery& query)
{
    const auto& [user, locationID, place, settings] = query;
    return {
        u"getTopTenReport"_s,
        {user.serviceProviderID(), locationID, place.sublocationID(), place.sectionID(), settings.kinds().internal,
         settings.kinds().external, settings.months(), settings.includePartialInspections()},
        std::bind_front(acceptTopTen, locationID, place),
        [id = locationID] {
            return screenFor(routes::TopTen{ReportDAO().loadTopTenReport(id), true});
        },
    };
}

QDateTime intervalBeginning(QDate today, int months)
{
    // Counts the months from the first of the month, since addMonths() would cut a day that is too
    // late back to the month's last. For 31 March and 1 month, it goes from 1 March to 1 February,
    // then 30 days on to 3 March, or 2 March in a leap year.
    return QDate(today.year(), today.month(), 1).addMonths(-months).addDays(today.day() - 1).endOfDay();
}

} // namespace vz
