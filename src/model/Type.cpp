/*
 * Builds a lookup record, passing the id and name through setters because the base class holds
 * them.
 */
#include "model/Type.h"

namespace vz {

VZ_DEFINE_RECORD(Type)

Type::Type(QString id, QString name, QString description) : m_description(std::move(description))
{
    setId(std::move(id));
    setName(std::move(name));
}

} // namespace vz
