/*
 * Works on the three permission groups of one side as if they were one list, reading and setting
 * the flags on the shared person records. That is why const methods can change the choice: the
 * groups stay the same, only the records they point to change.
 */
#include "features/workorders/compose/RecipientGroups.h"

#include <algorithm>

namespace vz {

std::vector<Ref<MessagePerson>> RecipientGroups::everyone() const
{
    std::vector<Ref<MessagePerson>> persons;
    persons.reserve(all.size() + select.size() + none.size());
    for (const auto& group : {all, select, none})
        std::ranges::copy(group, std::back_inserter(persons));
    return persons;
}

bool RecipientGroups::isAnyoneSelected() const
{
    return std::ranges::any_of(everyone(), &MessagePerson::selected);
}

QStringList RecipientGroups::selectedNames() const
{
    QStringList names;
    for (const auto& person : everyone()) {
        // A selected person without a name is left out, so there may be fewer names than selected
        // persons.
        if (person->selected() && person->name())
            names.append(person->name()->toString());
    }
    return names;
}

void RecipientGroups::unselectEveryone() const
{
    for (const auto& person : everyone())
        person->setSelected(false);
}

void RecipientGroups::unselectUnlocked() const
{
    for (const auto& person : everyone()) {
        // Locked persons keep their selection, since the user could not restore it.
        if (person->enabled())
            person->setSelected(false);
    }
}

void RecipientGroups::selectReceiversOf(const RefList<MessageType>& offered) const
{
    // With no type selected nobody receives anything, not even those in `all`.
    if (!offered.find(&MessageType::selected))
        return;
    for (const auto& person : all)
        person->setSelected(true);
    // The bounds allow for a table with too few rows or cells. If types 0 and 2 are selected, rows
    // 0 and 2 are read and anyone marked in either is selected. Nobody is unselected here.
    for (int row = 0; row < std::min(offered.size(), membership.size()); ++row) {
        if (!offered.at(row)->selected())
            continue;
        const List<bool> isMember = membership.at(row);
        for (int column = 0; column < std::min(select.size(), isMember.size()); ++column) {
            if (isMember.at(column))
                select.at(column)->setSelected(true);
        }
    }
}

} // namespace vz
