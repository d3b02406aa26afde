/*
 * Imports a picture in two background jobs, with the steps between and after them tied to the
 * view. The first job reads and normalises, `encode` starts the second, and `finish` stores the
 * JPEG and answers.
 */
#include "shell/pictures/PictureImport.h"

#include "platform/Background.h"
#include "platform/Literals.h"
#include "platform/device/Device.h"
#include "shell/pictures/PicturePipeline.h"
#include "store/pictures/PictureUtils.h"
#include "ui/kit/dialogs/BusyWait.h"
#include "ui/theme/Texts.h"

#include <QQuickItem>

#include <cerrno>

namespace vz {
namespace {

constexpr int mobileQuality = 90;
constexpr int desktopQuality = 85;

QString savingMessage(int percent)
{
    return u"%1... %2%"_s.arg(Texts::get(u"air.prompt.Saving"_s)).arg(percent);
}

FileSelectionEvent store(const QByteArray& jpeg)
{
    // No bytes arrive here when the image was null or its encoding failed; both count as
    // unreadable.
    if (jpeg.isEmpty())
        return {.type = FileSelectionEvent::SELECTION_FAILED, .isUnreadable = true};
    const QString path = PictureUtils::savePictureToDisk(jpeg, PictureUtils::picturePrefix);
    // errno is taken straight after the failed save, before another call can overwrite it.
    if (path.isNull())
        return {.type = FileSelectionEvent::SELECTION_FAILED, .notStored = storageFaultOf(errno)};
    return {FileSelectionEvent::FILE_SELECTION_COMPLETE, path, PictureUtils::resolvePicturePath(path),
            PicturePin(path)};
}

} // namespace

void importPicture(QQuickItem* view, std::function<QByteArray()> readBytes, FileSelectionUtil::Answer answer)
{
    const bool isDesktop = Device::current().facts().system == DeviceFacts::System::Desktop;
    const int quality = isDesktop ? desktopQuality : mobileQuality;
    const BusyWait wait = isDesktop ? BusyWait(view, savingMessage(0)) : BusyWait();

    const auto finish = [wait, answer](const QByteArray& jpeg) {
        wait.setMessage(savingMessage(100));
        answer(store(jpeg));
    };
    const auto encode = [=](const QImage& image) {
        wait.setMessage(savingMessage(50));
        // Encoding is a job of its own so that the message can move on in between. A null image
        // takes this path too and comes out as empty bytes, so every failure is reported by
        // store().
        computeInBackground([image, quality] { return PicturePipeline::encodeJpeg(image, quality); }, {view, finish});
    };
    computeInBackground([readBytes] { return PicturePipeline::normalise(readBytes()); }, {view, encode});
}

} // namespace vz
