/*
 * Fills a row model from a folder and closes the pop-up with the chosen row's file; an index
 * refers to the folder shown last.
 */
#include "shell/pictures/PhotoLibrary.h"

#include "shell/pictures/PicturePipeline.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>

namespace vz {

void PhotoLibrary::showFolder(const QString& folder)
{
    m_folder = QDir::toNativeSeparators(folder);
    emit folderChanged();

    QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Readable);
    files.removeIf([](const QFileInfo& file) { return !PicturePipeline::isPictureName(file.fileName()); });
    // Pictures of the same time keep the order by name in which QDir lists them.
    std::ranges::stable_sort(files, std::ranges::greater(), &QFileInfo::lastModified);

    std::vector<Photo> photos;
    for (const QFileInfo& file : files)
        photos.push_back({QUrl::fromLocalFile(file.absoluteFilePath()), file.fileName()});
    m_photos.setRows(std::move(photos));
}

void PhotoLibrary::choose(int index)
{
    // An index without a row is ignored, and the pop-up stays open.
    if (m_photos.holds(index))
        close(true, m_photos.at(index).file);
}

} // namespace vz
