/*
 * Backs the camera and the file picker of flow tests with real files in two temporary folders. The
 * methods that set what the camera sees end in cameraSeesFile(), while the picker hands out queued
 * paths one by one. Both kinds of file go through write(), which throws so that a test stops where
 * its file is missing.
 */
#include "support/app/ScriptedMedia.h"

#include "devserver/data/CameraPictures.h"
#include "devserver/world/Paintings.h"
#include "platform/Settings.h"
#include "shell/pictures/PicturePipeline.h"
#include "support/ui/UiDriver.h"

#include <QFile>

namespace vz::test {
namespace {

QString write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Taking fewer bytes than given counts as a failure, just like a file that does not open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw DriverError(u"Cannot write %1"_s.arg(path));
    return path;
}

QByteArray photo()
{
    return dev::paintPhotograph({1, 0});
}

} // namespace

void ScriptedCamera::start()
{
    isRunning = true;
    PictureCamera::start();
}

void ScriptedCamera::stop()
{
    isRunning = false;
    PictureCamera::stop();
}

void ScriptedPicker::pick(QQuickItem*, Kind, Callback<const QString&> answer)
{
    const QString choice = choices.isEmpty() ? QString() : choices.takeFirst();
    // The answer comes after pick() has returned, so the call keeps copies of the callback and the
    // path.
    callLater(Callback<>::detached([answer, choice] { answer(choice); }));
}

void ScriptedMedia::cameraSeesCode(const QString& text, Symbology symbology)
{
    cameraSeesFile(u"view.jpg"_s, PicturePipeline::encodeJpeg(dev::demo::pictureOfCode(text, symbology), 80));
}

void ScriptedMedia::cameraSeesDemoCode(const QString& name)
{
    for (const auto& code : dev::demo::printedCodes(Settings::current().webDomain)) {
        if (code.name == name)
            return cameraSeesCode(code.text, code.symbology);
    }
    throw DriverError(u"There is no demo code named %1"_s.arg(name));
}

void ScriptedMedia::cameraSeesPhoto()
{
    cameraSeesFile(u"view.jpg"_s, photo());
}

void ScriptedMedia::cameraSeesFile(const QString& name, const QByteArray& bytes)
{
    write(m_cameraFolder.filePath(name), bytes);
    // Starting again lets an open camera take up the new file; a closed one stays closed.
    if (camera.isRunning)
        camera.start();
}

QString ScriptedMedia::photoFile(const QString& name)
{
    return fileWith(name, photo());
}

QString ScriptedMedia::fileWith(const QString& name, const QByteArray& bytes)
{
    return write(m_fileFolder.filePath(name), bytes);
}

} // namespace vz::test
