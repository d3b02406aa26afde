#pragma once

#include "model/Type.h"
#include "store/sql/SQLResult.h"

// A lookup value of a work order is stored in three columns: <prefix>ID, <prefix>Name and <prefix>Description.
namespace vz {

/// An absent type is stored as three NULLs.
inline const Type& orEmpty(const Ref<Type>& type)
{
    static const Type empty;
    return type ? *type : empty;
}

inline Ref<Type> typeOf(const Row& row, const QByteArray& prefix)
{
    const auto text = [&](const char* suffix) { return row.text(QByteArray(prefix + suffix).constData()); };
    return make<Type>(text("ID"), text("Name"), text("Description"));
}

} // namespace vz
