/*
 * Turns a file on disk or a Dropbox choice into the same set of attachment properties. Both
 * constructors pass through setFile(), which alone marks the attachment as existing, so one that
 * returns early keeps its empty defaults.
 */
#include "model/workorders/Attachment.h"

#include <QFileInfo>
#include <QUrl>

namespace vz {

VZ_DEFINE_RECORD(Attachment)
VZ_DEFINE_RECORD(DropboxAttachment)

Attachment::Attachment(const QString& path)
{
    const QFileInfo file(path.startsWith("file:"_L1) ? QUrl(path).toLocalFile() : path);
    if (!file.isFile())
        return;

    // The URL stays as the caller gave it, path or "file:" URL, whereas the thumbnail below is
    // built as a URL from the absolute path.
    setFile(path, file.fileName(), double(file.size()));
    static const QStringList pictureExtensions{u"jpg"_s, u"jpeg"_s, u"png"_s, u"gif"_s};
    if (pictureExtensions.contains(m_extension))
        setThumbnailURL(QUrl::fromLocalFile(file.absoluteFilePath()).toString());
}

void Attachment::setFile(const QString& url, const QString& fileName, double size)
{
    m_exists = true;
    m_fileURL = url;
    m_size = size;

    // Only the last dot splits: "plan.v2.pdf" gives "plan.v2" and "pdf", and "README" gives itself
    // and an empty extension.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    m_name = dot < 0 ? fileName : fileName.first(dot);
    m_extension = dot < 0 ? u""_s : fileName.sliced(dot + 1);
}

DropboxAttachment::DropboxAttachment(Ref<DropboxFileInfo> fileInfo) : m_fileInfo(std::move(fileInfo))
{
    if (!m_fileInfo)
        return;
    setFile(m_fileInfo->url(), m_fileInfo->name(), m_fileInfo->size());
    // The icon stands in when Dropbox supplies no thumbnail.
    setThumbnailURL(m_fileInfo->thumbnail().isEmpty() ? m_fileInfo->icon() : m_fileInfo->thumbnail());
}

} // namespace vz
