/*
 * Adds an id and a name to an owner of contact items; both may be absent.
 */
#pragma once

#include "model/people/Entity.h"
#include "model/people/Name.h"

namespace vz {

class PersonBase : public Entity {
    VZ_RECORD(PersonBase, Entity)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(Ref<Name>, name, setName)

public:
    explicit PersonBase(const QString& id = {}, Ref<Name> name = {});
};

} // namespace vz
