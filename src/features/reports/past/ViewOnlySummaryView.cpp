#include "features/reports/past/ViewOnlySummaryView.h"

#include "features/reports/past/PastRoutes.h"
#include "ui/theme/IconText.h"
#include "ui/theme/Texts.h"

namespace vz {

void ViewOnlySummaryView::initialize()
{
    const auto inspection = viewData(routes::viewOnlySummary);
    m_inspectionInfo.setRows(inspectionFacts(*inspection));
    m_signOffInfo.setRows(signOffFacts(*inspection));
    // In the order and with the glyphs of the notes of an inspection in progress.
    m_notes.setRows({
        {IconText::person, Texts::get(u"air.inspection.ClientNotes"_s), inspection->clientNotes()},
        {IconText::note, Texts::get(u"air.inspection.VerivezevNotes"_s), inspection->notes()},
        {IconText::plan, Texts::get(u"air.inspection.PlanOfAction"_s), inspection->planOfAction()},
        {IconText::eye, Texts::get(u"air.inspection.InternalNotes"_s), inspection->hiddenNotes()},
    });
}

} // namespace vz
