/*
 * Reports a newly picked row without changing the selection itself.
 */
#include "ui/kit/filters/ChoiceFilter.h"

namespace vz {

void ChoiceFilter::choose(int index)
{
    if (index != m_selectedIndex)
        emit chosen(index);
}

} // namespace vz
