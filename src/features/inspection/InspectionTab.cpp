/*
 * Ties a tab's view to the inspection current at its construction, and leaves closing to whoever
 * hears ConfirmCloseInspection.
 */
#include "features/inspection/InspectionTab.h"

#include "session/AppData.h"
#include "shell/InspectionEvents.h"

namespace vz {

InspectionTab::InspectionTab(QQuickItem* parent)
    : View(parent), m_inspection(AppData::getInstance().currentInspection())
{
    Q_ASSERT(m_inspection);
}

void InspectionTab::goBack()
{
    dispatch(ConfirmCloseInspection{});
}

} // namespace vz
