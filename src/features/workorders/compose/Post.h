#pragma once

#include "features/workorders/compose/RecipientGroups.h"
#include "model/questions/DynamicInspectionTemplate.h"
#include "model/workorders/Attachment.h"
#include "platform/records/Object.h"

namespace vz {

/// The record of a new work order, a reply or a forward. Its entries travel in the order in which they are added.
class Post {
public:
    /// Which attachments only the service provider may see.
    enum class InternalFiles { None, Flagged, All };

    /// Begins with the credentials of the signed-in user.
    Post();

    void add(const QString& name, Value value);
    /// Trimmed, and "" for an absent text.
    void addText(const QString& name, const QString& text);
    void addAppVersion();
    /// The positions of the selected persons, group by group.
    void addRecipients(const RecipientGroups& client, const RecipientGroups& provider);
    void addAnswers(const RefList<DynamicInspectionTemplate>& templates);
    /// Reads the files, leaving out those that are gone. Returns what to tell the user if the post must not be sent,
    /// and otherwise an empty text.
    [[nodiscard]] QString addAttachments(const RefList<Attachment>& attachments, InternalFiles internalFiles);

    const Ref<Object>& record() const { return m_record; }

private:
    bool addFile(const QString& id, const QString& path, bool isInternal);

    Ref<Object> m_record = Object::create();
};

} // namespace vz
