/*
 * Turns the server's comma-separated type ids into the list that the record stores.
 */
#include "model/locations/ServiceLocation.h"

namespace vz {

VZ_DEFINE_RECORD(ServiceLocation)

void ServiceLocation::setInspectionTemplateTypeIDs(const QString& value)
{
    // Splitting an empty text would give one empty id, so it becomes a null list instead; "3,5"
    // gives "3" and "5".
    setInspectionTemplateTypeIDList(value.isEmpty() ? List<QString>(nullptr) : List<QString>::from(value.split(u',')));
}

} // namespace vz
