/*
 * Turns one average-score report into a bar chart and the lines of text around it. setData keeps
 * the report, rebuilds the chart and signals; the text getters then read the kept report afresh.
 */
#include "features/reports/scores/ScorePage.h"

#include "features/reports/charts/ReportLines.h"
#include "platform/records/Conversions.h"
#include "ui/theme/Texts.h"

#include <cmath>

namespace vz {

void ScorePage::setData(Ref<AverageInspectionReport> report)
{
    // Must come first, since isPercentage and barOf below depend on the kept report.
    m_report = std::move(report);
    std::vector<Bar> bars;
    double highest = 0;
    for (const auto& score : m_report ? m_report->scores() : nullptr) {
        bars.push_back(barOf(*score));
        // fmax passes over NaN, so a score without a number leaves the highest as it was.
        highest = std::fmax(highest, score->score());
    }
    if (isPercentage())
        m_chart.show(std::move(bars), ValueAxis::upTo(std::max(highest, 100.0)), u"%"_s,
                     m_report->serviceLocationGoal());
    else
        m_chart.show(std::move(bars), ValueAxis::covering(highest));
    emit changed();
}

QString ScorePage::title() const
{
    return Texts::get(isPercentage() ? u"air.prompt.ScoresInPercent"_s : u"air.prompt.ScoresInPoints"_s);
}

QString ScorePage::goalLine() const
{
    // The goal is a percentage, which a chart of points can neither draw nor be measured against.
    if (m_report && !isPercentage())
        return {};
    return reportLine(u"prompt.Goal"_s, m_report ? shortestDecimal(m_report->serviceLocationGoal()) + u'%' : QString());
}

QString ScorePage::inspectionsLine() const
{
    return reportLine(u"flex.prompt.Inspections"_s, m_report ? shortestDecimal(m_report->numInspections()) : QString());
}

QString ScorePage::sublocationLine() const
{
    return sublocationLineOf(m_report.get());
}

QString ScorePage::sectionLine() const
{
    return sectionLineOf(m_report.get());
}

bool ScorePage::isPercentage() const
{
    // False without a report, so an emptied page is charted and titled as points.
    return m_report && m_report->format() == Constants::INSPECTION_SCORE_PERCENTAGE;
}

Bar ScorePage::barOf(const AverageInspectionScore& score) const
{
    const QDateTime date = score.date().toLocalTime();
    // A score that is NaN or infinite is labelled as not available, while the bar still gets the
    // raw value.
    const QString label = std::isfinite(score.score())
                              ? fixedDecimal(score.score(), 2) + (isPercentage() ? "%"_L1 : ""_L1)
                              : Texts::get(u"prompt.NAshort"_s);
    return {score.score(), Texts::shortDate(date), label, Texts::labelled(Texts::mediumDate(date), label)};
}

} // namespace vz
