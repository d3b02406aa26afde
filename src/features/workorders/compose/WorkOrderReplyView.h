#pragma once

#include "features/workorders/compose/FollowUpView.h"

namespace vz {

class FileAttachmentGroup;

/// Adds a reply or an internal note to a work order's thread.
class WorkOrderReplyView : public vz::FollowUpView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isInternalNote MEMBER m_isInternalNote NOTIFY modeChanged)
    /// Only the provider's staff will see the post, whose text is then the hidden note.
    Q_PROPERTY(bool isInternal READ isInternal NOTIFY modeChanged)
    /// The last try to send found the post's text empty, and it still is.
    Q_PROPERTY(bool isTextMissing READ isTextMissing NOTIFY isTextMissingChanged)
public:
    bool isInternal() const { return !isClient() && (m_isInternalNote || message().internalMessage()); }
    bool isTextMissing() const { return m_isTextMissing; }
    /// Drops the text's mark once it has been written.
    Q_INVOKABLE void recheckText();

signals:
    void modeChanged();
    void isTextMissingChanged();

protected:
    void initialize() override;
    void load() override;
    void fillForm() override;
    void submit() override;
    void posting() override;
    QString sentText() const override;
    QStringList formContent() const override;

private:
    FileAttachmentGroup& fileAttachmentGroup() const;
    QString textOf(const char* input) const;
    bool lacksText() const;
    Post::InternalFiles internalFiles() const;

    bool m_isInternalNote = false;
    bool m_isTextMissing = false;
};

} // namespace vz
