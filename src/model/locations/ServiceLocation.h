#pragma once

#include "model/locations/ServiceLocationBase.h"
#include "model/people/PersonBase.h"

namespace vz {

/// A downloaded location. The id lists and the download time are filled only as it comes from the server.
class ServiceLocation : public ServiceLocationBase {
    VZ_RECORD(ServiceLocation, ServiceLocationBase)
    VZ_FIELD(QString, clientId, setClientId)
    VZ_FIELD(QString, clientName, setClientName)
    VZ_FIELD(RefList<PersonBase>, contacts, setContacts)
    /// Comma-separated.
    VZ_FIELD(QString, contactIDs, setContactIDs)
    VZ_FIELD(List<QString>, jobTemplateIDs, setJobTemplateIDs)
    VZ_FIELD(List<QString>, ssaTemplateIDs, setSsaTemplateIDs)
    VZ_FIELD(List<QString>, dynamicInspectionTemplateIDs, setDynamicInspectionTemplateIDs)
    VZ_FIELD(List<QString>, subLocationTemplateIDs, setSubLocationTemplateIDs)
    VZ_FIELD(QDateTime, downloadTime, setDownloadTime)
    VZ_FIELD(QString, inspectionScoreDisplayTypeID, setInspectionScoreDisplayTypeID)
    VZ_FIELD(int, inspectionScoreDisplayDecimalPlaces, setInspectionScoreDisplayDecimalPlaces)
    VZ_FIELD(List<QString>, inspectionTemplateTypeIDList, setInspectionTemplateTypeIDList)
    /// The same list as the server sends it: comma-separated.
    VZ_INPUT(QString, inspectionTemplateTypeIDs, setInspectionTemplateTypeIDs)
};

} // namespace vz
