#pragma once

#include "model/Type.h"
#include "platform/records/Record.h"

namespace vz {

/// One required rating: a service at a place. An empty id stands for no sublocation or no section.
class SSADetail : public Record {
    VZ_RECORD(SSADetail, Record)
    VZ_FIELD(QString, ssaTemplateID, setSsaTemplateID)
    VZ_FIELD(QString, subLocationID, setSubLocationID)
    VZ_FIELD(QString, sectionID, setSectionID)
    VZ_FIELD(QString, jobTemplateServiceID, setJobTemplateServiceID)
};

/// A template of required ratings.
class SSATemplate : public Type {
    VZ_RECORD(SSATemplate, Type)
    VZ_FIELD(RefList<SSADetail>, details, setDetails)

public:
    using Type::Type;
};

} // namespace vz
