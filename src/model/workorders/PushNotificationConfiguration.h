#pragma once

#include "platform/records/Record.h"

namespace vz {

/// What one person is notified about. Only the server keeps it.
class PushNotificationConfiguration : public Record {
    VZ_RECORD(PushNotificationConfiguration, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(bool, forAllMessageTypes, setForAllMessageTypes, true)
    VZ_FIELD(List<QString>, messageTypeIDs, setMessageTypeIDs)
    VZ_FIELD(QString, externalDelayMinutes, setExternalDelayMinutes, u"0"_s)
    VZ_FIELD(QString, externalDelayHours, setExternalDelayHours, u"0"_s)
    VZ_FIELD(QString, internalDelayMinutes, setInternalDelayMinutes, u"0"_s)
    VZ_FIELD(QString, internalDelayHours, setInternalDelayHours, u"0"_s)
    VZ_FIELD(QString, personID, setPersonID)
    VZ_FIELD(List<QString>, eventIDs, setEventIDs, allEventIDs())

public:
    /// A new list of every event, in the order in which they are sent.
    static List<QString> allEventIDs();
};

} // namespace vz
