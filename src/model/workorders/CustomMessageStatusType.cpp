/*
 * Builds a status from its id, storing the default of -1 as 0, and converts that id to text.
 */
#include "model/workorders/CustomMessageStatusType.h"

#include "platform/records/Conversions.h"

#include <algorithm>

namespace vz {

VZ_DEFINE_RECORD(CustomMessageStatusType)

CustomMessageStatusType::CustomMessageStatusType(int id) : m_id(std::max(id, 0)) {}

QString CustomMessageStatusType::toString() const
{
    return idText(m_id);
}

} // namespace vz
