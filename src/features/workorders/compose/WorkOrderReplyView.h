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
public:
    bool isInternal() const { return !isClient() && (m_isInternalNote || message().internalMessage()); }

signals:
    void modeChanged();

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
    bool isValidInput();
    Post::InternalFiles internalFiles() const;

    bool m_isInternalNote = false;
};

} // namespace vz
