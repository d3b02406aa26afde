/*
 * Measures how the cost of storing a past inspection and showing its lines grows with their
 * number. Each sample builds its inspection first, then times the way from saving through reading
 * back to the drawn services tab. All samples share one running application, so each leaves the
 * view it opened before the next begins.
 */
#include "bench/Figure.h"
#include "bench/ScriptGarbage.h"
#include "features/reports/past/PastRoutes.h"
#include "store/InspectionDAO.h"
#include "support/Fixture.h"
#include "support/app/RunningApp.h"

namespace vz::bench {
namespace {

/// The places and areas grow with the lines, and so do the filter's lists.
Ref<PastInspection> inspectionOf(int lineCount)
{
    const RefList<PastInspectionDetail> lines;
    for (int number = 0; number < lineCount; ++number) {
        const auto line = make<PastInspectionDetail>();
        // Starting at ten times the count keeps the ids of different sizes apart: 500 lines take
        // 5000 to 5499, 1000 lines take 10000 to 10999.
        line->setId(QString::number(lineCount * 10 + number));
        line->setServiceName(u"Clean and polish surface %1"_s.arg(number));
        line->setSublocationName(u"Floor %1"_s.arg(number / 50));
        line->setSectionName(u"Room %1"_s.arg(number / 5));
        line->setAreaTypeName(u"Area %1"_s.arg(number / 100));
        line->setCustomRatingName(u"Good"_s);
        line->setCustomRatingAbbreviation(u"G"_s);
        line->setColorHex(u"237A3B"_s);
        line->setWeight(1);
        lines.append(line);
    }
    auto inspection = make<PastInspection>();
    inspection->setId(QString::number(lineCount));
    inspection->setServiceLocationID(test::demo::harborPoint.id);
    inspection->setDetails(lines);
    return inspection;
}

/// Stores a past inspection of so many lines, opens it and its services tab, up to the frame that shows them.
Sample storingAndShowing(test::RunningApp& running, int lineCount)
{
    return [&running, lineCount] {
        const auto inspection = inspectionOf(lineCount);
        collectScriptGarbage();
        const double cost = costOf([&] {
            InspectionDAO().savePastInspection(inspection, true);
            // Waiting inside the timed part makes the writes count, and they are done before the
            // inspection is read back.
            running.waitForWrites();
            running.open(routes::viewOnlyInspection(InspectionDAO().loadPastInspection(inspection->id())));
            running.ui.tap("servicesTab");
            running.ui.grab();
        });
        // Checked after the timing, so that a list that stayed short cannot pass for a fast one.
        if (running.ui.find("detailList").property("count") != lineCount)
            qFatal("The lines are not shown.");
        running.ui.back();
        return cost;
    };
}

const Figure pastInspectionGrowth("past-inspection-growth", 12, [] {
    test::FakeDevice device;
    test::ManualClock clock;
    test::useTestSettings();
    test::RunningApp running(device, clock, test::FormFactor::Phone);
    running.signIn(test::demo::manager);
    running.startInspection(test::demo::harborPoint);
    return growth([&](int lineCount) { return storingAndShowing(running, lineCount); }, 500);
});

} // namespace
} // namespace vz::bench
