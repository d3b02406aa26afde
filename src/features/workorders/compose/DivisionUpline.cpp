/*
 * Selects and locks the persons whose division is the parent of a selected person's division, and
 * frees them when that no longer holds.
 */
#include "features/workorders/compose/DivisionUpline.h"

namespace vz {

void DivisionUpline::apply(const std::vector<Ref<MessagePerson>>& persons)
{
    DivisionUpline upline;
    // Goes backwards, so parents must stand before their children: a selected person in division 3
    // forces its parent 2, which in turn forces 1.
    for (auto person = persons.rbegin(); person != persons.rend(); ++person)
        upline.visit(**person);
}

void DivisionUpline::visit(MessagePerson& person)
{
    const Ref<Division> division = person.position() ? person.position()->division() : nullptr;
    const bool isForced = division && m_forcedDivisions.contains(division->id());
    const bool wasLocked = !person.enabled();
    if (isForced || wasLocked) {
        person.setSelected(isForced);
        person.setEnabled(!isForced);
    }

    if (!division || division->parentDivisionID().isEmpty())
        return;
    if (person.selected())
        m_forcedDivisions.insert(division->parentDivisionID());
    else if (wasLocked)
        m_forcedDivisions.remove(division->parentDivisionID());
}

} // namespace vz
