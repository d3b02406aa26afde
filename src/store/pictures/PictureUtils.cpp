/*
 * Turns stored picture paths into files of one images folder, and creates, checks and deletes
 * those files. Whatever starts from a stored path goes through resolvePicturePath, which gives
 * null for text of another form. Saving writes at once, while deletions are queued on the
 * database's runner.
 */
#include "store/pictures/PictureUtils.h"

#include "model/Constants.h"
#include "platform/Literals.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/storage/DurableFile.h"
#include "store/pictures/PicturePin.h"
#include "store/sql/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

namespace vz::PictureUtils {
namespace {

QDir imagesFolder()
{
    return QDir(Device::current().storageDirectory()).filePath(Constants::IMAGES);
}

QString storedPathPrefix()
{
    return QString(Constants::APP_STORAGE) + Constants::IMAGES;
}

QString timestamp()
{
    const QDateTime now = Clock::current().now();
    const QDate date = now.date();
    const QTime time = now.time();
    // The month counts from 0 and nothing is padded: 5 March 2024, 09:07:02.045 gives 20242597245.
    // Different moments can therefore give the same digits, as 12 February and 2 December both
    // contribute 112.
    return QString::asprintf("%d%d%d%d%d%d%d", date.year(), date.month() - 1, date.day(), time.hour(), time.minute(),
                             time.second(), time.msec());
}

QString unusedFileName(QLatin1StringView prefix)
{
    static int collisions = 0;
    const QString stem = prefix + timestamp();
    QString name = stem + ".jpg"_L1;
    // The counter runs on for the life of the process, so a suffix need not start at 1. A name
    // counts as taken once its file exists.
    while (imagesFolder().exists(name))
        name = u"%1_%2.jpg"_s.arg(stem).arg(++collisions);
    return name;
}

} // namespace

QString savePictureToDisk(const QByteArray& bytes, QLatin1StringView prefix)
{
    const QString path = storedPathPrefix() + unusedFileName(prefix);
    const QString file = resolvePicturePath(path);
    if (file.isNull()) {
        // No file call has failed here, so errno is set by hand to keep the promise that a null
        // result has its cause there.
        errno = EINVAL;
        return {};
    }
    return writeFileDurably(file, bytes) ? path : QString();
}

QString resolvePicturePath(const QString& path)
{
    // Without a slash or a leading dot a name cannot lead out of the folder: IMG1.jpg passes,
    // ../x.jpg does not. Unlike $, \z also refuses a trailing line break.
    static const QRegularExpression plainName(uR"(\A\w[\w.-]*\z)"_s);
    const QString prefix = storedPathPrefix();
    if (!path.startsWith(prefix))
        return {};
    const QString name = path.sliced(prefix.size());
    return plainName.match(name).hasMatch() ? imagesFolder().filePath(name) : QString();
}

bool isPictureInImagesDirectory(const QString& path)
{
    const QString file = resolvePicturePath(path);
    return !file.isNull() && QFileInfo(file).isFile();
}

void deletePictureFromDisk(const QString& path)
{
    // The path is checked and resolved now; just the removal waits its turn.
    if (isPictureInImagesDirectory(path))
        Database::current().sqlRunner().runInBackground([file = resolvePicturePath(path)] { QFile::remove(file); });
}

bool holdsAnyFile()
{
    return !imagesFolder().isEmpty(QDir::Files | QDir::Hidden);
}

void deleteUnusedPictures(const QSet<QString>& usedNames)
{
    const QDir folder = imagesFolder();
    QStringList unused;
    // The folder is listed during the call, so a file saved afterwards is not in the list and
    // survives the queued removal.
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Unsorted)) {
        if (!usedNames.contains(name) && !PicturePin::isPinned(name))
            unused.append(folder.filePath(name));
    }
    Database::current().sqlRunner().runInBackground([unused] {
        for (const QString& file : unused)
            QFile::remove(file);
    });
}

QString fileNameOf(const QString& path)
{
    // Without a slash lastIndexOf gives -1, and the whole text is returned.
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

} // namespace vz::PictureUtils
