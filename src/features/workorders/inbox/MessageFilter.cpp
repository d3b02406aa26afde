/*
 * Lower-cases the term once and each name as it is tested, both with the same locale.
 */
#include "features/workorders/inbox/MessageFilter.h"

#include "model/VZResourceManager.h"

namespace vz {

MessageFilter::MessageFilter(const QString& searchText)
    : m_locale(VZResourceManager::locale()), m_term(m_locale.toLower(searchText)),
      m_isExact(m_term.size() > 1 && (m_term.startsWith(u'"') || m_term.endsWith(u'"')))
{
    // "main st" in quotes becomes main st. The size test keeps the length from going negative, so
    // a lone quote is an ordinary term.
    if (m_isExact)
        m_term = m_term.sliced(1, m_term.size() - 2);
}

bool MessageFilter::operator()(const Ref<Message>& message) const
{
    return matches(message->subject()) || matches(message->serviceLocationName());
}

bool MessageFilter::matches(const QString& name) const
{
    if (m_isExact)
        return m_locale.toLower(name) == m_term;
    return m_term.isEmpty() || m_locale.toLower(name).contains(m_term);
}

} // namespace vz
