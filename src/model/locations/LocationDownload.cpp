/*
 * Splits the server's answer into typed record lists, one for each short key, such as "sls" for
 * the locations and "jts" for the job templates. Each key is converted by itself, so a missing one
 * does not affect the other lists.
 */
#include "model/locations/LocationDownload.h"

namespace vz {

LocationDownload LocationDownload::fromAnswer(const Value& answer)
{
    return {.locations = answer[u"sls"].to<RefList<ServiceLocation>>(),
            .contacts = answer[u"contacts"].to<RefList<PersonBase>>(),
            .jobTemplates = answer[u"jts"].to<RefList<JobTemplate>>(),
            .ratingTemplates = answer[u"crts"].to<RefList<CustomRatingTemplate>>(),
            .questionTemplates = answer[u"cqts"].to<RefList<DynamicInspectionTemplate>>(),
            .ssaTemplates = answer[u"ssas"].to<RefList<SSATemplate>>(),
            .sublocationTemplates = answer[u"subtemplates"].to<RefList<SubLocationTemplate>>(),
            .templateTypes = answer[u"itts"].to<RefList<InspectionTemplateType>>()};
}

} // namespace vz
