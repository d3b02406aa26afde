#pragma once

#include "model/Type.h"
#include "model/people/Name.h"
#include "model/people/PersonBase.h"
#include "platform/records/Record.h"

namespace vz {

/// What an inspection in progress and a past inspection share.
class InspectionBase : public Record {
    VZ_RECORD(InspectionBase, Record)
    VZ_FIELD(QString, id, setId)
    /// The server's id, once it has accepted the upload.
    VZ_FIELD(QString, remoteId, setRemoteId)
    VZ_FIELD(QString, UID, setUID)
    VZ_FIELD(QDateTime, scheduledDate, setScheduledDate)
    VZ_FIELD(QDateTime, completedDate, setCompletedDate)
    VZ_FIELD(QDateTime, templateTime, setTemplateTime)
    VZ_FIELD(QString, notes, setNotes)
    VZ_FIELD(QString, hiddenNotes, setHiddenNotes)
    VZ_FIELD(QString, clientNotes, setClientNotes)
    VZ_FIELD(QString, planOfAction, setPlanOfAction)
    VZ_FIELD(Ref<PersonBase>, inspectedBy, setInspectedBy)
    VZ_FIELD(QDateTime, signoffDate, setSignoffDate)
    VZ_FIELD(Ref<Name>, signoffName, setSignoffName, make<Name>())
    VZ_FIELD(bool, partial, setPartial)
    VZ_FIELD(Ref<Type>, type, setType)

public:
    /// Scheduled for now.
    InspectionBase();
};

} // namespace vz
