/*
 * Builds one dated point of the average score series, moving the date in.
 */
#include "model/reports/AverageInspectionReport.h"

namespace vz {

VZ_DEFINE_RECORD(AverageInspectionScore)
VZ_DEFINE_RECORD(AverageInspectionReport)

AverageInspectionScore::AverageInspectionScore(QDateTime date, double score) : m_date(std::move(date)), m_score(score)
{}

} // namespace vz
