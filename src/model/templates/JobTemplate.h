#pragma once

#include "model/Type.h"
#include "model/templates/JobTemplateService.h"

namespace vz {

class JobTemplate : public Type {
    VZ_RECORD(JobTemplate, Type)
    VZ_FIELD(RefList<JobTemplateService>, jobTemplateServices, setJobTemplateServices)
    /// Ticked for the next inspection.
    VZ_FIELD(bool, selected, setSelected)

public:
    using Type::Type;
};

} // namespace vz
