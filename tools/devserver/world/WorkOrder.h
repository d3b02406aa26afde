#pragma once

#include "model/workorders/Message.h"

namespace vz::dev {

/// Answers in storage form, by question id.
using Answers = QMap<int, QString>;

struct WorkOrder {
    Ref<Message> message; ///< With all that is internal, and its entries newest first.
    QStringList messageTypeIDs;
    QStringList recipientPositionIDs;
    QStringList questionTemplateIDs;
    Answers answers;

    /// The client and the staff each have a status of their own.
    void setStatus(bool ofClient, const QString& statusID) const;
    QString statusID(bool ofClient) const;
    bool isFiled(bool byClient) const;
};

/// The content of a file that is attached to a thread entry.
struct StoredFile {
    QString workOrderID;
    Ref<FileBase> record;
    QByteArray bytes;
};

/// The statuses that one side can give a work order. Their names are resource keys.
RefList<Type> dialogStatuses(bool ofClient);

} // namespace vz::dev
