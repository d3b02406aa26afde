#pragma once

#include "model/Type.h"
#include "model/people/PersonBase.h"
#include "platform/records/Record.h"

namespace vz {

class Division : public Record {
    VZ_RECORD(Division, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, name, setName)
    VZ_FIELD(QString, description, setDescription)
    VZ_FIELD(QString, parentDivisionID, setParentDivisionID)
};

class Position : public Record {
    VZ_RECORD(Position, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(Ref<Type>, positionType, setPositionType)
    VZ_FIELD(Ref<Division>, division, setDivision)
};

/// A person who may receive a work order. A post names a recipient by the id of the position.
class MessagePerson : public PersonBase {
    VZ_RECORD(MessagePerson, PersonBase)
    VZ_FIELD(Ref<Position>, position, setPosition)
    VZ_FIELD(bool, messageRecipient, setMessageRecipient)
    VZ_FIELD(bool, selected, setSelected)
    VZ_FIELD(bool, enabled, setEnabled, true)

public:
    using PersonBase::PersonBase;
};

} // namespace vz
