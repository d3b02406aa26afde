#pragma once

#include "platform/records/Record.h"

namespace vz {

/// One without an id stands for no priority.
class Priority : public Record {
    VZ_RECORD(Priority, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, name, setName)
    VZ_FIELD(int, orderID, setOrderID)
    VZ_FIELD(QString, entityTypeID, setEntityTypeID)
};

} // namespace vz
