/*
 * Changes the ratings of pending entries, for single items, between a service and its tracking
 * items, or across a whole list. Every change goes through setPendingRating(), which also
 * announces it on the item.
 */
#include "features/inspection/services/PendingRatings.h"

namespace vz {
namespace {

bool qualifies(const ServiceBase& item, MarkContext context)
{
    switch (context) {
    case MarkContext::UNRATED:
        // This looks at committed entries only, so an item with just a pending rating still counts
        // as unrated.
        return item.details().isEmpty();
    case MarkContext::UNSELECTED:
        return !item.currentDetail()->rating();
    case MarkContext::ALL:
        break;
    }
    return true;
}

} // namespace

void setPendingRating(ServiceBase& item, const Ref<CustomRating>& rating)
{
    item.currentDetail()->setRating(rating);
    item.serviceUpdated();
}

void passRatingToTrackingItems(const Service& service)
{
    for (const auto& trackingItem : service.trackingItems())
        setPendingRating(*trackingItem, service.currentDetail()->rating());
}

void takeRatingFromTrackingItems(Service& service)
{
    Ref<CustomRating> highest;
    for (const auto& trackingItem : service.trackingItems()) {
        const Ref<CustomRating> rating = trackingItem->currentDetail()->rating();
        // Ratings with order 1 and 3 next to a not applicable one give 3. If no tracking item has
        // an applicable rating, highest stays null and the service loses its own.
        if (rating && rating->id() != CustomRating::NA_RATING_ID
            && (!highest || rating->orderID() > highest->orderID()))
            highest = rating;
    }
    setPendingRating(service, highest);
}

void markAll(const RefList<JobTemplateService>& services, const Map<Ref<CustomRating>>& ratingByScale,
             MarkContext context)
{
    for (const auto& service : services) {
        const Ref<CustomRating> rating = ratingByScale.value(service->customRatingTemplateID());
        // A scale without a chosen rating is skipped, so marking never clears anything.
        if (!rating || !qualifies(*service, context))
            continue;
        for (const auto& trackingItem : service->trackingItems()) {
            // Tracking items are tested one by one: with UNSELECTED, one that already has a
            // pending rating keeps it although its service is marked.
            if (qualifies(*trackingItem, context))
                setPendingRating(*trackingItem, rating);
        }
        setPendingRating(*service, rating);
    }
}

void clearAll(const RefList<JobTemplateService>& services)
{
    for (const auto& service : services) {
        for (const auto& trackingItem : service->trackingItems())
            setPendingRating(*trackingItem, nullptr);
        setPendingRating(*service, nullptr);
    }
}

} // namespace vz
