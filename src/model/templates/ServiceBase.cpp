/*
 * Derives the rated state from the committed entries and signals their changes.
 */
#include "model/templates/ServiceBase.h"

#include <algorithm>

namespace vz {

VZ_DEFINE_RECORD(ServiceBase)

bool ServiceBase::isRated() const
{
    return std::ranges::any_of(m_details.all(), &InspectionDetail::isRated);
}

void ServiceBase::serviceUpdated()
{
    // Flipping the flag makes each call a real change of value.
    setFireUpdate(!_fireUpdate());
}

} // namespace vz
