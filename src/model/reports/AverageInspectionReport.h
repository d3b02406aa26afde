/*
 * Holds a series of dated average scores together with the location's goal and the number of
 * inspections.
 */
#pragma once

#include "model/Constants.h"
#include "model/reports/ReportBase.h"
#include "platform/records/Record.h"

#include <QtNumeric>

namespace vz {

class AverageInspectionScore : public Record {
    VZ_RECORD(AverageInspectionScore, Record)
    VZ_FIELD(QDateTime, date, setDate)
    VZ_FIELD(double, score, setScore)

public:
    // The default is NaN, which unlike 0 cannot pass for a real score. NaN is not equal to itself,
    // so test for it with qIsNaN().
    explicit AverageInspectionScore(QDateTime date = {}, double score = qQNaN());
};

/// The average inspection scores of a location over time.
class AverageInspectionReport : public ReportBase {
    VZ_RECORD(AverageInspectionReport, ReportBase)
    VZ_FIELD(RefList<AverageInspectionScore>, scores, setScores)
    VZ_FIELD(double, serviceLocationGoal, setServiceLocationGoal)
    VZ_FIELD(double, numInspections, setNumInspections)
    VZ_FIELD(QString, format, setFormat, Constants::INSPECTION_SCORE_PERCENTAGE)
};

} // namespace vz
