#pragma once

#include "model/locations/ServiceLocation.h"
#include "model/locations/SubLocation.h"
#include "model/people/PersonBase.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/templates/CustomRating.h"
#include "model/templates/InspectionTemplateType.h"
#include "model/templates/JobTemplate.h"
#include "model/templates/SSATemplate.h"

namespace vz {

/// Service locations with everything that is needed to inspect them.
struct LocationDownload {
    /// Reads the answer of `getAllServiceLocationInfo`. A list that it lacks is absent.
    static LocationDownload fromAnswer(const Value& answer);

    RefList<ServiceLocation> locations;
    RefList<PersonBase> contacts;
    RefList<JobTemplate> jobTemplates;
    RefList<CustomRatingTemplate> ratingTemplates;
    RefList<DynamicInspectionTemplate> questionTemplates;
    RefList<SSATemplate> ssaTemplates;
    RefList<SubLocationTemplate> sublocationTemplates;
    RefList<InspectionTemplateType> templateTypes;
};

} // namespace vz
