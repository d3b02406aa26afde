/*
 * Keeps score and deficiency reports in SQLite and builds them again from their rows. A save
 * queues the deletion of the earlier copy and the inserts of the new one in one Batch, then hands
 * it to write() in a single call. An average-score report is split into a header row and a row per
 * point, both filed under location and format. A top-ten report is filed under the location alone,
 * in one table whose rows repeat the report's own fields.
 */
#include "store/ReportDAO.h"
#include "store/sql/Transactions.h"

namespace vz {

// Both deletes match the format as well, so reports of one location in different formats live side
// by side: saving format '1' leaves a stored '2' and its points alone. A report with no scores
// still gets its header row.
void ReportDAO::saveAverageInspectionScoresReport(const AverageInspectionReport& report, const QString& slID) const
{
    const QString& format = report.format();
    Batch batch;
    batch.add(u"DELETE FROM averageInspectionScoresReport WHERE serviceLocationID = ? AND format = ?"_s,
              {slID, format});
    batch.add(u"DELETE FROM averageInspectionScoresReportScore WHERE serviceLocationID = ? AND format = ?"_s,
              {slID, format});
    batch.add(uR"(INSERT INTO averageInspectionScoresReport
                      (serviceLocationID, downloadTime, goal, numInspections, format, sublocationName, sectionName)
                  VALUES (?, ?, ?, ?, ?, ?, ?))"_s,
              {slID, report.downloadTime(), report.serviceLocationGoal(), report.numInspections(), format,
               report.sublocationName(), report.sectionName()});
    // Values are bound by position, and format comes last in this column list, so addRow() must
    // keep that order.
    auto& points = batch.addRepeated(
        u"INSERT INTO averageInspectionScoresReportScore (serviceLocationID, date, score, format) VALUES (?, ?, ?, ?)"_s);
    for (const auto& point : report.scores().all())
        points.addRow({slID, point->date(), point->score(), format});
    write(std::move(batch));
}

Ref<AverageInspectionReport> ReportDAO::loadAverageInspectionScoresReport(const QString& slID,
                                                                          const QString& format) const
{
    // Header and points come from two queries. Holding both in one transaction keeps a save
    // between them from pairing an old header with new points.
    const ReadTransaction transaction;
    const SQLResult headers = read(uR"(SELECT downloadTime, goal AS serviceLocationGoal, numInspections, format,
                                              sublocationName, sectionName
                                       FROM averageInspectionScoresReport
                                       WHERE serviceLocationID = ? AND format = ?)"_s,
                                   {slID, format});
    auto report = headers.first().record<AverageInspectionReport>();
    // Points are looked up only once a header has produced a report, so points without a header
    // are never returned.
    if (report)
        report->setScores(loadAverageInspectionScoresReportScores(slID, format));
    return report;
}

RefList<AverageInspectionScore> ReportDAO::loadAverageInspectionScoresReportScores(const QString& slID,
                                                                                   const QString& format) const
{
    return read(uR"(SELECT date, score FROM averageInspectionScoresReportScore
                    WHERE serviceLocationID = ? AND format = ? ORDER BY date DESC)"_s,
                {slID, format})
        .records<AverageInspectionScore>();
}

// A report without entries only deletes, and the location then looks as if no report had ever been
// stored.
void ReportDAO::saveTopTenReport(const TopTenReport& report, const QString& slID) const
{
    Batch batch;
    batch.add(u"DELETE FROM topTenDeficienciesReportScore WHERE serviceLocationID = ?"_s, {slID});
    auto& rows = batch.addRepeated(uR"(INSERT INTO topTenDeficienciesReportScore
                                           (serviceLocationID, downloadTime, service, amount, sublocationName,
                                            sectionName)
                                       VALUES (?, ?, ?, ?, ?, ?))"_s);
    for (const auto& entry : report.values().all())
        rows.addRow({slID, report.downloadTime(), entry->service(), entry->num(), report.sublocationName(),
                     report.sectionName()});
    write(std::move(batch));
}

Ref<TopTenReport> ReportDAO::loadTopTenReport(const QString& slID) const
{
    const SQLResult rows = read(uR"(SELECT downloadTime, service, amount AS num, sublocationName, sectionName
                                    FROM topTenDeficienciesReportScore WHERE serviceLocationID = ?)"_s,
                                {slID});
    // Every row of a location was written from the same report, so the first one can supply the
    // shared fields, while all rows supply the entries.
    auto report = rows.first().record<TopTenReport>();
    if (report)
        report->setValues(rows.records<TopTenEntry>());
    return report;
}

} // namespace vz
