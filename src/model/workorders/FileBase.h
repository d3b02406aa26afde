#pragma once

#include "model/Type.h"

namespace vz {

/// A file attached to a thread entry.
class FileBase : public Type {
    VZ_RECORD(FileBase, Type)
    VZ_FIELD(QString, contentType, setContentType)
    VZ_FIELD(bool, isInternal, setIsInternal)

public:
    using Type::Type;
};

} // namespace vz
