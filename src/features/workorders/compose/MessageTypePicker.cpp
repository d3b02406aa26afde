/*
 * Flips the flag of the tapped message type and reports it; locked types and rows outside the list
 * are ignored.
 */
#include "features/workorders/compose/MessageTypePicker.h"

namespace vz {

void MessageTypePicker::toggle(int row)
{
    if (!m_types.holds(row))
        return;
    const Ref<MessageType> type = m_types.at(row);
    if (!type->enabled())
        return;
    type->setSelected(!type->selected());
    emit messageTypeSelected();
}

} // namespace vz
