#pragma once

#include "model/workorders/Attachment.h"
#include "shell/pictures/FileSelectionEvent.h"
#include "ui/models/RowModel.h"

#include <QQuickItem>

#include <map>

namespace vz {

/// Collects the files of a post. It refuses one above AppData's maxSingleFileSize; the total is the form's to check.
class FileAttachmentGroup : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(FileAttachmentGroupBase)
    Q_PROPERTY(bool isClient MEMBER m_isClient NOTIFY audienceChanged)
    /// The whole post is internal.
    Q_PROPERTY(bool isInternal MEMBER m_isInternal NOTIFY audienceChanged)
    /// Whether single files can be marked internal.
    Q_PROPERTY(bool offersInternalFlag READ offersInternalFlag NOTIFY audienceChanged)
    /// False on a device that has no source of files at all.
    Q_PROPERTY(bool canAttach READ canAttach CONSTANT)
    Q_PROPERTY(vz::ListModel* rows READ rows CONSTANT)
public:
    explicit FileAttachmentGroup(QQuickItem* parent = nullptr);

    const RefList<Attachment>& attachments() const { return m_attachments; }
    void clear();
    /// Takes the link of a ChooserAnswered event.
    void handleDropboxFileSelection(const QString& link);

    bool offersInternalFlag() const { return !m_isClient && !m_isInternal; }
    bool canAttach() const;
    ListModel* rows() { return &m_rows; }

    Q_INVOKABLE void attach(QQuickItem* button);
    Q_INVOKABLE void toggleInternal(int row);
    Q_INVOKABLE void removeAt(int row);

signals:
    void audienceChanged();

private:
    void takePhoto();
    void selectPhoto();
    void selectFile();
    void selectFromDropbox();
    void takeLocalFile(const FileSelectionEvent& event);
    void takeDropboxFile(const Ref<DropboxFileInfo>& file);
    bool add(const Ref<Attachment>& attachment);

    RefList<Attachment> m_attachments;
    RowModel<Ref<Attachment>> m_rows;
    /// By attachment id. No row of the store names these pictures, so a clean-up would delete them.
    std::map<QString, PicturePin> m_pins;
    int m_tempAttachmentID = 0;
    bool m_isClient = false;
    bool m_isInternal = false;
};

} // namespace vz
