/*
 * Fills the screen with the facts of the one line it was opened with and announces its name.
 */
#include "features/reports/past/PastInspectionDetailView.h"

#include "features/reports/past/PastRoutes.h"

namespace vz {

void PastInspectionDetailView::initialize()
{
    const auto line = viewData(routes::pastInspectionDetail);
    m_properties.setRows(lineFacts(*line));
    m_itemName = itemNameOf(*line);
    emit itemNameChanged();
}

} // namespace vz
