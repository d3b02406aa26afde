#pragma once

#include "platform/records/Record.h"

namespace vz {

/// A record with an id and a name.
class GenericDZType : public Record {
    VZ_RECORD(GenericDZType, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, name, setName)
};

} // namespace vz
