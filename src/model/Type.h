#pragma once

#include "model/GenericDZType.h"

namespace vz {

/// An id, a name and a description: a lookup value by itself, and the base of most templates.
class Type : public GenericDZType {
    VZ_RECORD(Type, GenericDZType)
    VZ_FIELD(QString, description, setDescription)

public:
    explicit Type(QString id = {}, QString name = {}, QString description = {});

    QString toString() const { return id(); }
};

} // namespace vz
