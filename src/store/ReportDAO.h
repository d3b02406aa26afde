#pragma once

#include "model/reports/AverageInspectionReport.h"
#include "model/reports/TimeTrackingEntry.h"
#include "model/reports/TopTenReport.h"
#include "store/BaseDAO.h"

namespace vz {

/// The time-tracking entries of a location that were scanned strictly after `since`. An empty id stands for any place.
struct TimeTrackingFilter {
    QDateTime since;
    QString slID;
    QString subLocationID;
    QString sectionID;
};

/// The last downloaded copy of each report of a location, whatever filters it was asked with. A save that fails keeps
/// the previous copy, and a report without one loads as null.
class ReportDAO : public BaseDAO {
public:
    /// Each score format has a copy of its own.
    void saveAverageInspectionScoresReport(const AverageInspectionReport& report, const QString& slID) const;
    Ref<AverageInspectionReport> loadAverageInspectionScoresReport(const QString& slID, const QString& format) const;
    /// Newest first.
    RefList<AverageInspectionScore> loadAverageInspectionScoresReportScores(const QString& slID,
                                                                            const QString& format) const;

    void saveTopTenReport(const TopTenReport& report, const QString& slID) const;
    Ref<TopTenReport> loadTopTenReport(const QString& slID) const;

    /// Stores the answer to a request, with the persons that it names, in place of what that request covers.
    void saveTimeTrackingEntries(const RefList<TimeTrackingEntry>& entries, const TimeTrackingFilter& replaced,
                                 const QDateTime& downloadTime) const;
    /// At most TIME_TRACKING_ENTRY_AMOUNT_LIMIT: the first ones in the order asked for.
    RefList<TimeTrackingEntry> loadTimeTrackingEntries(const TimeTrackingFilter& filter, bool mostRecentFirst) const;

private:
    void deleteTimeTrackingEntries(Batch& batch, const TimeTrackingFilter& filter) const;
    void saveTimeTrackingPersons(Batch& batch, const RefList<TimeTrackingEntry>& entries) const;
};

} // namespace vz
