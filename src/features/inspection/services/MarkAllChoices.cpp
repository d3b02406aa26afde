/*
 * Collects one rating per scale for marking many services at once. reset() fills the rows,
 * choose() records a position in one of them, and ratingMap() turns the positions into ratings
 * keyed by scale id.
 */
#include "features/inspection/services/MarkAllChoices.h"

#include "model/inspection/Inspection.h"

#include <QSet>

namespace vz {

void MarkAllChoices::reset(const Inspection& inspection)
{
    QSet<QString> usedIDs;
    for (const auto& service : inspection.serviceList())
        usedIDs.insert(service->customRatingTemplateID());

    // Going through the templates, not the services, lists a scale once however many services
    // share it.
    std::vector<Scale> scales;
    for (const auto& scale : inspection.customRatingTemplates()) {
        if (usedIDs.contains(scale->id()))
            scales.push_back({scale->id(), scale->name(), RatingScale::sortedFrom(*scale)});
    }
    m_scales.setRows(std::move(scales));
    m_context = int(MarkContext::ALL);
    // Assigning the member directly doesn't notify QML, so the signal is sent by hand.
    emit contextChanged();
}

void MarkAllChoices::choose(int row, int position)
{
    if (!m_scales.holds(row))
        return;
    Scale scale = m_scales.at(row);
    scale.selectedIndex = position;
    m_scales.replace(row, std::move(scale));
}

Map<Ref<CustomRating>> MarkAllChoices::ratingMap() const
{
    Map<Ref<CustomRating>> ratings;
    // A scale still at -1 yields no rating, and markAll() then skips its services.
    for (const Scale& scale : m_scales.rows())
        ratings.insert(scale.id, scale.ratings.at(scale.selectedIndex));
    return ratings;
}

} // namespace vz
