/*
 * Stores an empty id as a null one when a person is constructed.
 */
#include "model/people/PersonBase.h"

namespace vz {

VZ_DEFINE_RECORD(PersonBase)

PersonBase::PersonBase(const QString& id, Ref<Name> name) : m_id(id.isEmpty() ? QString() : id), m_name(std::move(name))
{}

} // namespace vz
