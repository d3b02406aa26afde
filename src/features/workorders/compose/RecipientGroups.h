#pragma once

#include "model/workorders/MessagePerson.h"
#include "model/workorders/MessageType.h"

#include <QStringList>

#include <vector>

namespace vz {

/// Those on one side, the client's or the provider's, who may receive a work order, by their permission for message
/// types. The choice is the `selected` flag of the records, which copies share.
struct RecipientGroups {
    RefList<MessagePerson> all = {};
    RefList<MessagePerson> select = {};
    RefList<MessagePerson> none = {};
    /// A row for each message type offered, with a cell for each person of `select`. What is missing counts as false.
    List<List<bool>> membership = {};

    /// The three groups, one after the other.
    std::vector<Ref<MessagePerson>> everyone() const;
    bool isAnyoneSelected() const;
    QStringList selectedNames() const;

    void unselectEveryone() const;
    void unselectUnlocked() const;
    /// Adds those who receive a selected one of `offered`: all of `all`, and its members in `select`.
    void selectReceiversOf(const RefList<MessageType>& offered) const;
};

} // namespace vz
