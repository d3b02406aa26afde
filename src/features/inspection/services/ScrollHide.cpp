/*
 * Compares each position with a remembered reference, so that small movements don't make the bars
 * flicker.
 */
#include "features/inspection/services/ScrollHide.h"

#include <QtGlobal>

namespace vz {

std::optional<bool> ScrollHide::scrolled(double from, double to, double bottom)
{
    constexpr int slack = 20;

    const int position = qRound(to);
    m_reference = m_reference.value_or(qRound(from));
    if (position <= 0)
        return true;
    if (position >= bottom)
        return false;

    // From reference 100, moving to 115 changes nothing, while 125 hides the bars and becomes the
    // reference. Going back to 100 then shows them.
    const int upwards = *m_reference - position;
    if (upwards == 0)
        m_reference.reset();
    if (qAbs(upwards) <= slack)
        return std::nullopt;
    m_reference = position;
    return upwards > 0;
}

} // namespace vz
