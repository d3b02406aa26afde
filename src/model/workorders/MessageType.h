#pragma once

#include "model/Type.h"

namespace vz {

/// A kind of work order. `selected` and `enabled` are its state in the pickers.
class MessageType : public Type {
    VZ_RECORD(MessageType, Type)
    VZ_FIELD(bool, isInternal, setIsInternal)
    VZ_FIELD(bool, selected, setSelected)
    VZ_FIELD(bool, enabled, setEnabled, true)

public:
    explicit MessageType(QString id = {}, QString name = {}, QString description = {}, bool isInternal = false);

    QString getDisplayName() const;
};

} // namespace vz
