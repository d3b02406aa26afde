/*
 * Works out the next question from the answers stored on the inspection, where 0 means none yet.
 * Required ratings come first, so the other services are asked about in a later call.
 */
#include "features/upload/UnratedChoice.h"

#include "model/inspection/Inspection.h"

namespace vz {

UnratedChoice missingUnratedChoice(const Inspection& inspection)
{
    if (!inspection.remoteId().isEmpty() || inspection.partial())
        return UnratedChoice::None;
    if (inspection.allUnratedSSAServicesRating() == 0 && inspection.hasUnratedSSA())
        return UnratedChoice::RequiredRatings;
    if (inspection.allUnratedServicesRating() == 0 && inspection.hasUnratedServices())
        return UnratedChoice::Services;
    return UnratedChoice::None;
}

} // namespace vz
