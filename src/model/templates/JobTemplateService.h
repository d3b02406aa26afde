#pragma once

#include "model/templates/ServiceBase.h"

namespace vz {

class JobTemplateService;

/// An item that is rated under one service.
class TrackingItem : public ServiceBase {
    VZ_RECORD(TrackingItem, ServiceBase)
    VZ_LINK(JobTemplateService, service, setService)

public:
    using ServiceBase::ServiceBase;
};

class Service : public ServiceBase {
    VZ_RECORD(Service, ServiceBase)
    VZ_LAZY_FIELD(RefList<TrackingItem>, trackingItems, setTrackingItems)

public:
    using ServiceBase::ServiceBase;
};

/// A service as one job template assigns it: the unit that an inspection lists and rates.
class JobTemplateService : public Service {
    VZ_RECORD(JobTemplateService, Service)
    /// Names this assignment, where `id` names the service, which may stand in several templates.
    VZ_FIELD(QString, jobTemplateServiceID, setJobTemplateServiceID)
    VZ_FIELD(QString, areaType, setAreaType, u""_s)
    VZ_FIELD(QString, frequency, setFrequency, u""_s)
    VZ_FIELD(QString, specialistType, setSpecialistType, u""_s)
    VZ_FIELD(Ref<ServiceBase>, service, setService)

public:
    using Service::Service;
};

} // namespace vz
