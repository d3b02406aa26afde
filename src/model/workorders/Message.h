#pragma once

#include "model/Type.h"
#include "model/locations/SubLocation.h"
#include "model/workorders/CustomMessageStatusType.h"
#include "model/workorders/MessageDetail.h"
#include "model/workorders/Priority.h"
#include "platform/records/Record.h"

namespace vz {

/// A work order.
class Message : public Record {
    VZ_RECORD(Message, Record)
    VZ_FIELD(QString, id, setId)
    /// The number that users know it by.
    VZ_FIELD(QString, workOrderID, setWorkOrderID)
    VZ_FIELD(QString, subject, setSubject)
    VZ_FIELD(QString, updatedBy, setUpdatedBy)
    VZ_FIELD(QString, updatedByID, setUpdatedByID)
    VZ_FIELD(QString, clientID, setClientID)
    VZ_FIELD(QString, clientName, setClientName)
    VZ_FIELD(QString, serviceLocationID, setServiceLocationID)
    VZ_FIELD(QString, serviceLocationName, setServiceLocationName)
    VZ_FIELD(Ref<Type>, source, setSource)
    /// When it was created.
    VZ_FIELD(QDateTime, date, setDate)
    /// When the newest entry that its reader sees was written; absent when the server does not say.
    VZ_FIELD(QDateTime, latestDetailDate, setLatestDetailDate)
    VZ_FIELD(RefList<MessageDetail>, messageDetails, setMessageDetails)
    VZ_FIELD(bool, internalMessage, setInternalMessage)
    VZ_FIELD(bool, sentToServiceProvider, setSentToServiceProvider, true)
    VZ_FIELD(Ref<Type>, serviceProviderMessageStatusType, setServiceProviderMessageStatusType)
    VZ_FIELD(Ref<Type>, clientMessageStatusType, setClientMessageStatusType)
    VZ_FIELD(Ref<Priority>, spPriority, setSpPriority)
    VZ_FIELD(Ref<Priority>, clientPriority, setClientPriority)
    VZ_FIELD(Ref<CustomMessageStatusType>, currentCustomWOStatusType, setCurrentCustomWOStatusType)
    VZ_FIELD(QString, messageOriginTypeID, setMessageOriginTypeID)
    VZ_FIELD(QDateTime, dueDate, setDueDate)
    /// In minutes; 0 when the server gave none.
    VZ_FIELD(int, serviceLocationTimezoneOffset, setServiceLocationTimezoneOffset)
    /// The places concerned, each with at most one section.
    VZ_FIELD(RefList<SubLocation>, sublocations, setSublocations)

public:
    /// By the location's clock, and so never without its offset.
    bool overDue() const;
};

/// What a work order's page hands to its tabs.
class MessageBundle : public Record {
    VZ_RECORD(MessageBundle, Record)
    VZ_FIELD(Ref<Message>, message, setMessage)
    VZ_FIELD(RefList<Priority>, priorities, setPriorities)
    VZ_FIELD(RefList<CustomMessageStatusType>, woStatuses, setWoStatuses)
    VZ_FIELD(bool, readOnly, setReadOnly)

public:
    explicit MessageBundle(Ref<Message> message = {}, RefList<Priority> priorities = nullptr,
                           RefList<CustomMessageStatusType> woStatuses = nullptr);
};

} // namespace vz
