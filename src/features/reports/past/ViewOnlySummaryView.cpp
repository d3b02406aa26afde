#include "features/reports/past/ViewOnlySummaryView.h"

#include "features/reports/past/PastRoutes.h"
#include "ui/theme/Texts.h"

namespace vz {

void ViewOnlySummaryView::initialize()
{
    const auto inspection = viewData(routes::viewOnlySummary);
    m_inspectionInfo.setRows(inspectionFacts(*inspection));
    m_signOffInfo.setRows(signOffFacts(*inspection));
    m_notes.setRows({
        {Texts::get(u"air.inspection.VerivezevNotes"_s), inspection->notes()},
        {Texts::get(u"air.inspection.ClientNotes"_s), inspection->clientNotes()},
        {Texts::get(u"air.inspection.InternalNotes"_s), inspection->hiddenNotes()},
        {Texts::get(u"air.inspection.PlanOfAction"_s), inspection->planOfAction()},
    });
}

} // namespace vz
