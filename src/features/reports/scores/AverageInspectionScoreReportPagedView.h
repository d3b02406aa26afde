#pragma once

#include "features/reports/scores/ScorePagesView.h"

namespace vz {

/// The average scores of a location, a page for each form.
class AverageInspectionScoreReportPagedView : public vz::ScorePagesView {
    Q_OBJECT
    QML_ELEMENT
protected:
    void initialize() override { showPages(viewData(routes::averageScores)); }
};

} // namespace vz
