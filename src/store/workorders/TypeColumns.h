#pragma once

#include "model/Type.h"
#include "store/sql/SQLResult.h"

// A lookup value of a work order is stored in three columns: <prefix>ID, <prefix>Name and <prefix>Description.
namespace vz {

inline Ref<Type> typeOf(const Row& row, const QByteArray& prefix)
{
    const auto text = [&](const char* suffix) { return row.text(QByteArray(prefix + suffix).constData()); };
    return make<Type>(text("ID"), text("Name"), text("Description"));
}

} // namespace vz
