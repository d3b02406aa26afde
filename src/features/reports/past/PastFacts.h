#pragma once

#include "model/reports/PastInspection.h"

#include <vector>

/// What the screens say about a past inspection and its lines.
namespace vz {

/// A row of a read-only form.
struct Fact {
    QString name;
    QString value = {};
    QString color = {}; ///< "RRGGBB"
    QString picture = {};
};

using Facts = std::vector<Fact>;

Facts inspectionFacts(const PastInspection& inspection);
Facts signOffFacts(const PastInspection& inspection);
Facts lineFacts(const PastInspectionDetail& line);

QString completionText(const PastInspection& inspection, bool isBrief = false);
QString verivezevName(const PastInspection& inspection);

bool isTrackingItem(const PastInspectionDetail& line);
/// The name of the tracking item or else of the service, on one line.
QString itemNameOf(const PastInspectionDetail& line);
QString rowTextOf(const PastInspectionDetail& line);
/// Empty for an unrated line.
QString ratingAbbreviationOf(const PastInspectionDetail& line);
QString ratingColorOf(const PastInspectionDetail& line);

} // namespace vz
