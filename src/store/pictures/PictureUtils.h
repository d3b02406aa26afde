#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>

// Pictures are JPEG files in one folder of the storage directory. Records and rows name them by a stored path,
// "app-storage:/images/" and the file name.
namespace vz::PictureUtils {

inline constexpr QLatin1StringView picturePrefix("IMG");
inline constexpr QLatin1StringView verivezevSignaturePrefix("ISIG");
inline constexpr QLatin1StringView clientSignaturePrefix("CSIG");

/// Writes a new file, wholly or not at all, and gives its stored path; null on any failure, with the cause in `errno`.
/// The next purge deletes it unless a row, even one still queued, or a PicturePin names it.
QString savePictureToDisk(const QByteArray& bytes, QLatin1StringView prefix);

/// The file that a stored path stands for, which need not exist; null for any other text. Paths can come from the
/// server, so this is the only way from a path to a file.
QString resolvePicturePath(const QString& path);

bool isPictureInImagesDirectory(const QString& path);
/// In the background, in order with the queued writes.
void deletePictureFromDisk(const QString& path);

/// Deletes, in the background, every file that is now in the folder and neither among `usedNames` nor pinned.
void deleteUnusedPictures(const QSet<QString>& usedNames);

/// Whether the folder holds any file at all.
bool holdsAnyFile();

/// The last part of a path.
QString fileNameOf(const QString& path);

} // namespace vz::PictureUtils
