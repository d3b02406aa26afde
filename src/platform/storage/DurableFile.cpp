/*
 * Makes changes to files last by syncing twice: first the content of a file, then the folder that
 * lists its name, because syncing a file does not by itself secure its entry in the folder. New
 * content goes to a draft beside the target, which takes the target's name only once it is synced.
 * The steps report failure through one helper that fills in the text and keeps `errno`, so a
 * caller can pass a result straight on.
 */
#include "platform/storage/DurableFile.h"

#include "platform/Literals.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// QSaveFile would be shorter, but it ignores a failed sync and does not sync the folder.
namespace vz {

namespace {

// The result is false in every case, so that a check can end in `|| failWithErrno(...)`. `errno`
// is read first because building the text may change it.
bool failWithErrno(const QString& path, QString* error)
{
    const int code = errno;
    if (error)
        *error = u"%1: %2"_s.arg(path, qt_error_string(code));
    errno = code; // For a caller that tells the causes apart.
    return false;
}

QString folderOf(const QString& path)
{
    return QFileInfo(path).absolutePath();
}

// Creating, renaming or removing a file changes an entry of its folder, so the folder has to be
// synced for that to survive a crash.
bool syncFolder(const QString& path, QString* error)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return failWithErrno(path, error);
    const auto closeFolder = qScopeGuard([folder] { ::close(folder); });
    return ::fsync(folder) == 0 || failWithErrno(path, error);
}

bool writeAndSync(const QString& path, QByteArrayView content, QString* error)
{
    // O_TRUNC empties a draft that a crash left behind. The mode counts only when the file is
    // created.
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return failWithErrno(path, error);
    const auto closeFile = qScopeGuard([file] { ::close(file); });
    // A write may take fewer bytes than it was offered: if 4 of 10 are taken, the next round
    // offers the other 6. An interruption by a signal is tried again.
    while (!content.isEmpty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written >= 0)
            content = content.sliced(written);
        else if (errno != EINTR)
            return failWithErrno(path, error);
    }
    return ::fsync(file) == 0 || failWithErrno(path, error);
}

bool replace(const QString& path, const QString& replacement, QString* error)
{
    return std::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(path).constData()) == 0
           || failWithErrno(path, error);
}

} // namespace

bool writeFileDurably(const QString& path, QByteArrayView content, QString* error)
{
    const QString draft = path + ".part"_L1;
    // The order matters: a rename before the sync could leave the name on a file whose content a
    // crash has lost. If just the last folder sync fails, the result is false although the new
    // content already has the name.
    if (makeFolderDurably(folderOf(path), error) && writeAndSync(draft, content, error) && replace(path, draft, error))
        return syncFolder(folderOf(path), error);
    // Removing the draft may change `errno`, so the cause is kept across it.
    const int cause = errno;
    QFile::remove(draft);
    errno = cause;
    return false;
}

bool hasRoomIn(const QString& folder, qint64 bytes)
{
    const QByteArray path = QFile::encodeName(folder + "/.room"_L1);
    const int file = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        return errno != ENOSPC && errno != EDQUOT;
    // Real blocks are written, since merely setting a length could make a sparse file that takes
    // no space. For 100,000 bytes the loop writes 65,536 and then 34,464.
    const QByteArray block(qMin<qint64>(bytes, 64 * 1024), '\0');
    int failure = 0;
    for (qint64 left = bytes; left > 0 && !failure;) {
        const ssize_t written = ::write(file, block.constData(), qMin<qint64>(left, block.size()));
        if (written > 0)
            left -= written;
        else if (errno != EINTR)
            failure = written == 0 ? ENOSPC : errno;
    }
    ::close(file);
    ::unlink(path.constData());
    return failure != ENOSPC && failure != EDQUOT && failure != EFBIG;
}

bool removeFileDurably(const QString& path, QString* error)
{
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return errno == ENOENT || failWithErrno(path, error);
    return syncFolder(folderOf(path), error);
}

bool renameDurably(const QString& path, const QString& newPath, QString* error)
{
    const QByteArray from = QFile::encodeName(path);
    const QByteArray to = QFile::encodeName(newPath);
    // The flag makes the kernel test for the new name and rename in one step.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) != 0) {
        // Some file systems cannot rename without replacing.
        if (errno != EINVAL)
            return failWithErrno(path, error);
        if (QFileInfo::exists(newPath)) {
            // Set by hand, so that the caller sees the same cause as from the call above.
            errno = EEXIST;
            return failWithErrno(path, error);
        }
        if (std::rename(from.constData(), to.constData()) != 0)
            return failWithErrno(path, error);
    }
    return syncFolder(folderOf(newPath), error);
}

bool makeFolderDurably(const QString& path, QString* error)
{
    if (QFileInfo(path).isDir())
        return true;
    const QString parent = folderOf(path);
    // The recursion ends at a folder that exists or at the root, which is its own parent. If only
    // /a exists, /a/b/c first makes b and syncs /a, then makes c and syncs /a/b.
    if (parent != path && !makeFolderDurably(parent, error))
        return false;
    if (::mkdir(QFile::encodeName(path).constData(), 0700) != 0) {
        // Another thread may have made it since the test above; else something other than a folder is in its place.
        const int cause = errno;
        // The other thread may not have synced the parent yet, so this one does before it reports
        // success.
        if (cause == EEXIST && QFileInfo(path).isDir())
            return syncFolder(parent, error);
        errno = cause == EEXIST ? ENOTDIR : cause;
        return failWithErrno(path, error);
    }
    return syncFolder(parent, error);
}

std::optional<QByteArray> readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray content = file.readAll();
    // An error may come after part of the file was read, so it is tested once reading is over.
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return content;
}

} // namespace vz
