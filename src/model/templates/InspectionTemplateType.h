#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A named set of templates with which an inspection can be started.
class InspectionTemplateType : public Record {
    VZ_RECORD(InspectionTemplateType, Record)
    VZ_FIELD(QString, inspectionTemplateTypeID, setInspectionTemplateTypeID)
    VZ_FIELD(QString, inspectionTemplateTypeName, setInspectionTemplateTypeName)
    VZ_FIELD(List<QString>, dynamicInspectionTemplateIDs, setDynamicInspectionTemplateIDs)
    VZ_FIELD(List<QString>, jobTemplateIDs, setJobTemplateIDs)
    VZ_FIELD(List<QString>, ssaTemplateIDs, setSsaTemplateIDs)
};

} // namespace vz
