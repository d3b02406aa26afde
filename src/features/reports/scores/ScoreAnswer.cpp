/*
 * Reads the answer as a map from format to report and returns the percentage and the points
 * report, with null for one that is missing or has nothing to show.
 */
#include "features/reports/scores/ScoreAnswer.h"

namespace vz {

routes::ScoreReports usableScoreReports(const Value& answer, const ReportPlace& place)
{
    const auto forms = answer.to<Map<Ref<AverageInspectionReport>>>();
    const auto usable = [&](const QString& format) -> Ref<AverageInspectionReport> {
        const auto report = forms.value(format);
        // The negated comparison also refuses a count that is NaN.
        if (!report || report->scores().isEmpty() || !(report->numInspections() > 0))
            return {};
        report->setFormat(format);
        place.stamp(*report);
        return report;
    };
    return {usable(Constants::INSPECTION_SCORE_PERCENTAGE), usable(Constants::INSPECTION_SCORE_NUMBER)};
}

} // namespace vz
