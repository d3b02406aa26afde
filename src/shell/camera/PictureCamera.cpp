/*
 * Plays a camera from picture files: start() lists them, lookAt() decodes one in the background
 * and sends it as a frame, and capture() reads the bytes of the file last looked at.
 */
#include "shell/camera/PictureCamera.h"

#include "platform/Background.h"
#include "shell/pictures/PicturePipeline.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace vz {
namespace {

constexpr int longestFrameSide = 1920;

QStringList picturesAt(const QString& path)
{
    if (QFileInfo(path).isFile())
        return {path};
    QStringList files;
    for (const QFileInfo& file : QDir(path).entryInfoList(QDir::Files, QDir::Name)) {
        if (PicturePipeline::isPictureName(file.fileName()))
            files.append(file.absoluteFilePath());
    }
    return files;
}

QImage frameOf(const QString& file)
{
    QImageReader reader(file);
    // Goes by the file's content, so a picture with the wrong extension still decodes.
    reader.setDecideFormatFromContent(true);
    return PicturePipeline::readUpright(reader, longestFrameSide);
}

} // namespace

void PictureCamera::start()
{
    m_scenes = picturesAt(m_path);
    if (m_scenes.isEmpty())
        emit failed();
    else if (m_scenes.size() == 1)
        lookAt(0);
}

void PictureCamera::capture(Callback<const QByteArray&> answer)
{
    computeInBackground([file = m_seenFile] { return PicturePipeline::bytesOf(file); },
                        m_pending.bind<const QByteArray&>(std::move(answer)));
}

void PictureCamera::lookAt(int scene)
{
    // Drops a frame still being decoded, which could otherwise arrive after the newer one.
    m_pending.cancel();
    // value() tolerates an index out of range and gives an empty name, where at() would assert.
    m_seenFile = m_scenes.value(scene);
    computeInBackground([file = m_seenFile] { return frameOf(file); },
                        m_pending.bind<const QImage&>([this](const QImage& frame) {
                            frame.isNull() ? emit failed() : emit frameArrived(frame);
                        }));
}

} // namespace vz
