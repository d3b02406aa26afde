#pragma once

#include "platform/extensions/DropboxFileInfo.h"
#include "platform/records/Record.h"

namespace vz {

/// A local file chosen for a work-order post.
class Attachment : public Record {
    VZ_RECORD(Attachment, Record)
    /// The file is internal to the service provider.
    VZ_FIELD(bool, selected, setSelected)
    VZ_FIELD(QString, id, setId)

public:
    /// `path` is a path in the file system or a "file:" URL. Without a file there, exists() is false.
    explicit Attachment(const QString& path = {});

    bool exists() const { return m_exists; }
    const QString& fileURL() const { return m_fileURL; }
    /// The file's name before its last ".".
    const QString& name() const { return m_name; }
    const QString& extension() const { return m_extension; }
    double size() const { return m_size; }
    /// Empty when there is no picture to show.
    const QString& thumbnailURL() const { return m_thumbnailURL; }

protected:
    void setFile(const QString& url, const QString& fileName, double size);
    void setThumbnailURL(QString url) { m_thumbnailURL = std::move(url); }

private:
    bool m_exists = false;
    QString m_fileURL = u""_s;
    QString m_name = u""_s;
    QString m_extension = u""_s;
    double m_size = 0;
    QString m_thumbnailURL = u""_s;
};

class DropboxAttachment : public Attachment {
    VZ_RECORD(DropboxAttachment, Attachment)

public:
    explicit DropboxAttachment(Ref<DropboxFileInfo> fileInfo = {});

    const Ref<DropboxFileInfo>& fileInfo() const { return m_fileInfo; }

private:
    Ref<DropboxFileInfo> m_fileInfo;
};

} // namespace vz
