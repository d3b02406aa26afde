/*
 * Builds a name from its parts and joins first and last in either order.
 */
#include "model/people/Name.h"

namespace vz {

VZ_DEFINE_RECORD(Name)

Name::Name(const QString& firstName, const QString& lastName)
{
    // An empty or null argument leaves the field's default, which is empty but not null.
    if (!firstName.isEmpty())
        m_firstName = firstName;
    if (!lastName.isEmpty())
        m_lastName = lastName;
}

QString Name::getFirstLast() const
{
    return m_firstName + u' ' + m_lastName;
}

QString Name::getLastFirst() const
{
    return m_lastName + ", "_L1 + m_firstName;
}

QString Name::toString() const
{
    return m_defaultLastNameFirst ? getLastFirst() : getFirstLast();
}

} // namespace vz
