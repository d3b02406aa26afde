/*
 * Shows the tracking items of the routed service and, when one is rated, has the service take its
 * rating from them.
 */
#include "features/inspection/services/TrackingItemsView.h"

#include "features/inspection/services/PendingRatings.h"

namespace vz {

void TrackingItemsView::initialize()
{
    m_service = viewData(routes::trackingItems);
    show(m_service->trackingItems());
    emit loaded();
}

void TrackingItemsView::linkRatings(const Ref<ServiceBase>&)
{
    takeRatingFromTrackingItems(*m_service);
}

} // namespace vz
