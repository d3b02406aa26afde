#pragma once

#include "model/people/Entity.h"

namespace vz {

class ServiceLocationBase : public Entity {
    VZ_RECORD(ServiceLocationBase, Entity)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, name, setName)
    VZ_FIELD(bool, favorite, setFavorite)
};

/// One row of the list of locations.
class ServiceLocationListBase : public ServiceLocationBase {
    VZ_RECORD(ServiceLocationListBase, ServiceLocationBase)
    VZ_FIELD(bool, inFavoritesList, setInFavoritesList)
    VZ_INPUT(double, serviceCount, setServiceCount)
    VZ_INPUT(double, trackingItemCount, setTrackingItemCount)

public:
    /// Worked out once, for searching and sorting; it does not follow a later change of the name.
    const QString& nameLower() const;

private:
    mutable QString m_nameLower = u""_s;
};

} // namespace vz
