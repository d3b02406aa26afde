#pragma once

#include "model/templates/JobTemplateService.h"

/// What changes the pending ratings of services and tracking items. Nothing here commits.
namespace vz {

/// Null takes the rating back.
void setPendingRating(ServiceBase& item, const Ref<CustomRating>& rating);

/// Gives every tracking item the pending rating of its service.
void passRatingToTrackingItems(const Service& service);
/// Gives the service the applicable pending rating of its tracking items that comes last in the scale, or none.
void takeRatingFromTrackingItems(Service& service);

/// Which items are marked: all, those without a committed entry, or those without a pending rating.
enum class MarkContext { ALL, UNRATED, UNSELECTED };

/// Rates the services that the list shows, each by its scale's id. Tracking items follow only a service that is marked.
void markAll(const RefList<JobTemplateService>& services, const Map<Ref<CustomRating>>& ratingByScale,
             MarkContext context);
void clearAll(const RefList<JobTemplateService>& services);

} // namespace vz
