#include "model/locations/ServiceLocationBase.h"

namespace vz {

VZ_DEFINE_RECORD(ServiceLocationBase)
VZ_DEFINE_RECORD(ServiceLocationListBase)

// A row may carry these counts, but nothing shows them.
void ServiceLocationListBase::setServiceCount(const double&) {}
void ServiceLocationListBase::setTrackingItemCount(const double&) {}

const QString& ServiceLocationListBase::nameLower() const
{
    if (m_nameLower.isEmpty() && !name().isEmpty())
        m_nameLower = name().toLower();
    return m_nameLower;
}

} // namespace vz
