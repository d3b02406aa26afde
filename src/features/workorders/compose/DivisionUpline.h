#pragma once

#include "model/workorders/MessagePerson.h"

#include <QSet>

#include <vector>

namespace vz {

/// Choosing a client person also chooses, and locks, those of the parent division who stand earlier in the list, and
/// so on upwards. Whoever is no longer forced is released.
class DivisionUpline {
public:
    static void apply(const std::vector<Ref<MessagePerson>>& persons);

private:
    void visit(MessagePerson& person);

    QSet<QString> m_forcedDivisions;
};

} // namespace vz
