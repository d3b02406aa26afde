#pragma once

#include "features/workorders/compose/WorkOrderDataManager.h"

#include <QDateTime>

namespace vz {

/// What the form of a new work order holds, besides the choices and answers that live in the data manager's records.
struct WorkOrderDraft {
    QString locationID;
    QString subject;
    QString message;
    QString hiddenNote;
    bool isInternal = false;
    /// Absent when "None" is chosen, and "" when there is no priority to choose.
    QString priorityID;
    /// As the wheels hold it, in local fields. Invalid for none.
    QDateTime dueDate;
    QStringList placeIDs;

    /// The object names of the form's parts that lack what a work order needs: "serviceLocations", "subjectInput",
    /// "messageInput", "clientContactsGroup", "possibleMessageTypesList" and "questions".
    QStringList missing(const WorkOrderDataManager& data) const;
    bool isComplete(const WorkOrderDataManager& data) const { return missing(data).isEmpty(); }
    /// All but the attachments.
    Post toPost(const WorkOrderDataManager& data) const;
    Post::InternalFiles internalFiles(const WorkOrderDataManager& data) const;
};

} // namespace vz
