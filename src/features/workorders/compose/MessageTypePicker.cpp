#include "features/workorders/compose/MessageTypePicker.h"

namespace vz {

void MessageTypePicker::toggle(int row)
{
    const Ref<MessageType> type = m_types.at(row);
    if (!type->enabled())
        return;
    type->setSelected(!type->selected());
    emit messageTypeSelected();
}

} // namespace vz
