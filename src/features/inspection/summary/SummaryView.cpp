/*
 * Works out the texts of the Summary tab whenever it becomes active. The rating scales are
 * gathered from the store and the inspection, computeScores() weighs the entries against them, and
 * each result is written out for the location.
 */
#include "features/inspection/summary/SummaryView.h"

#include "features/inspection/summary/Scores.h"
#include "model/VZResourceManager.h"
#include "store/InspectionDAO.h"

namespace vz {
namespace {

/// The stored scales. The inspection's own copies stand in for those that a later download has withdrawn.
Map<Ref<CustomRatingTemplate>> scalesOf(const Inspection& inspection)
{
    auto scales =
        InspectionDAO().getCustomRatingTemplateMap(inspection.serviceLocation()->id(), inspection.jobTemplateIDs());
    for (const auto& scale : inspection.customRatingTemplates()) {
        // A stored scale wins over the inspection's copy with the same ID; the copy only fills a
        // gap.
        if (!scales.contains(scale->id()))
            scales.insert(scale->id(), scale);
    }
    return scales;
}

} // namespace

void SummaryView::activate()
{
    // Without a service list the texts keep their last values and no signal goes out.
    if (inspection().serviceList().isNull())
        return;
    const auto [services, trackingItems] = computeScores(inspection(), scalesOf(inspection()));
    const ServiceLocation& location = *inspection().serviceLocation();
    m_serviceDefaultScore = services.withDefaults.text(location);
    m_serviceNAScore = services.ratedOnly.text(location);
    m_tiDefaultScore = trackingItems.withDefaults.text(location);
    m_tiNAScore = trackingItems.ratedOnly.text(location);
    emit scoresChanged();
}

} // namespace vz
