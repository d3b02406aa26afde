/*
 * Looks up primary contact items by each item's own flag on every call, so a changed flag counts
 * at once.
 */
#include "model/people/Entity.h"

namespace vz {

VZ_DEFINE_RECORD(Entity)

Ref<Address> Entity::primaryAddress() const
{
    return m_addresses.find(&PrimaryType::primary);
}

Ref<Phone> Entity::primaryPhone() const
{
    return m_phones.find(&PrimaryType::primary);
}

Ref<Email> Entity::primaryEmail() const
{
    return m_emails.find(&PrimaryType::primary);
}

} // namespace vz
