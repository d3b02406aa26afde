#pragma once

#include "model/Type.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/workorders/FileBase.h"
#include "model/workorders/PredefinedTextDisplay.h"
#include "platform/records/KeyedList.h"
#include "platform/records/OptionalValue.h"
#include "platform/records/Record.h"

namespace vz {

/// One entry of a work order's thread.
class MessageDetail : public Record {
    VZ_RECORD(MessageDetail, Record)
    VZ_FIELD(QString, id, setId)
    VZ_FIELD(QString, messageID, setMessageID)
    VZ_FIELD(QString, authorID, setAuthorID)
    VZ_FIELD(QString, authorType, setAuthorType)
    VZ_FIELD(QString, authorName, setAuthorName)
    VZ_FIELD(QString, message, setMessage)
    /// An internal note, which the client does not see.
    VZ_FIELD(bool, hidden, setHidden)
    VZ_FIELD(QDateTime, date, setDate)
    VZ_FIELD(Ref<Type>, contentType, setContentType)
    VZ_FIELD(QString, entityName, setEntityName)
    VZ_FIELD(QString, authorPositionType, setAuthorPositionType)
    VZ_FIELD(QString, authorServiceLocation, setAuthorServiceLocation)
    VZ_FIELD(QString, outsideOriginEmailAddress, setOutsideOriginEmailAddress)
    VZ_FIELD(QString, outsideRecievingEmailAddress, setOutsideRecievingEmailAddress)
    VZ_FIELD(RefList<DynamicInspectionTemplate>, dynamicItems, setDynamicItems)
    VZ_FIELD(RefList<PredefinedTextDisplay>, predefinedTexts, setPredefinedTexts)
    /// By file id, in the order in which they came. An empty map says that there are no files, an absent one says
    /// nothing about them.
    VZ_FIELD(std::optional<KeyedList<Ref<FileBase>>>, attachedFiles, setAttachedFiles)

public:
    QString getAuthor() const;
    QString toString() const { return m_id; }
};

} // namespace vz
