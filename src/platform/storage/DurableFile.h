#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Changes to files that have reached the disk when they return true. When they return false, `error` says why and
// `errno` holds the cause.
namespace vz {

/// Creates or replaces an owner-only file, and any missing folder above it. After a failure or a crash at any moment
/// the file holds either all that it held before or all of `content`. A crash may leave "<path>.part" behind.
[[nodiscard]] bool writeFileDurably(const QString& path, QByteArrayView content, QString* error = nullptr);

/// A file that does not exist counts as removed.
[[nodiscard]] bool removeFileDurably(const QString& path, QString* error = nullptr);

/// Gives a file or folder a new name in the same file system, but never one that is taken.
[[nodiscard]] bool renameDurably(const QString& path, const QString& newPath, QString* error = nullptr);

/// Makes sure that the folder exists. Those that this creates are owner-only.
[[nodiscard]] bool makeFolderDurably(const QString& path, QString* error = nullptr);

/// Whether `bytes` more fit into the folder now, tried with a scratch file that is not synced. Only a lack of space
/// counts against it.
bool hasRoomIn(const QString& folder, qint64 bytes);

/// The whole file; nothing when it is missing or cannot be read to its end.
std::optional<QByteArray> readFile(const QString& path);

} // namespace vz
