/*
 * Runs a Camera for as long as its pop-up is open and moves a status along with it. Opening starts
 * the camera, whose frames go to the viewfinder and on to listeners through frameShown;
 * takePhoto() then closes the overlay with the encoded photo. Closing or destruction stops the
 * camera.
 */
#include "shell/camera/CameraOverlay.h"

#include "platform/Literals.h"
#include "ui/navigation/Stage.h"
#include "ui/navigation/TypedText.h"

#include <QFileInfo>

namespace vz {

CameraOverlay::~CameraOverlay()
{
    stopCamera();
}

CameraOverlay& CameraOverlay::show(QQuickItem* owner, Purpose purpose)
{
    Stage& stage = Stage::of(owner);
    finishTyping(stage);
    for (PopUp* popUp : stage.openPopUps()) {
        if (qobject_cast<CameraOverlay*>(popUp))
            popUp->close();
    }

    auto* overlay = stage.create<CameraOverlay>(u"CameraOverlay"_s, owner,
                                                [&](CameraOverlay& created) { created.m_purpose = purpose; });
    // Connected before open(), so that the change to open starts the camera.
    connect(overlay, &PopUp::isOpenChanged, overlay,
            [overlay] { overlay->isOpen() ? overlay->startCamera() : overlay->stopCamera(); });
    connect(overlay, &PopUp::closed, overlay, &QObject::deleteLater);
    overlay->open();
    return *overlay;
}

void CameraOverlay::takePhoto()
{
    if (!m_camera || m_status != Status::Live)
        return;
    setStatus(Status::Capturing);
    m_camera->capture({this, [this](const QByteArray& photo) { close(true, photo); }});
}

void CameraOverlay::lookAt(int scene)
{
    // With a PictureCamera, looking elsewhere cancels its pending work, and the photo's answer
    // would never come.
    if (!m_camera || m_status == Status::Capturing)
        return;
    m_scene = scene;
    emit sceneChanged();
    m_camera->lookAt(scene);
}

QString CameraOverlay::captionOf(const QUrl& scene)
{
    return QFileInfo(scene.fileName()).completeBaseName().replace(u'-', u' ');
}

void CameraOverlay::startCamera()
{
    m_camera = &Camera::current();
    connect(m_camera, &Camera::frameArrived, this, &CameraOverlay::showFrame);
    connect(m_camera, &Camera::failed, this, [this] { setStatus(Status::Failed); });
    m_camera->start();
    // Comes after start(), which is where a PictureCamera fills its list of scenes.
    offerScenes();
}

void CameraOverlay::stopCamera()
{
    // Clearing the pointer first makes a second call do nothing, as when the destructor follows a
    // close.
    if (Camera* camera = std::exchange(m_camera, nullptr)) {
        camera->disconnect(this);
        camera->stop();
    }
}

void CameraOverlay::offerScenes()
{
    const QStringList files = m_camera->scenes();
    if (files.size() < 2)
        return;
    for (const QString& file : files)
        m_scenes.append(QUrl::fromLocalFile(file));
    emit sceneChanged();
    // A scan waits for the user's choice, or the first picture's code would be the only one ever read.
    if (!isScanning())
        lookAt(0);
}

void CameraOverlay::showFrame(const QImage& frame)
{
    // A late frame would set the status back to Live, so a second takePhoto() could start before
    // the first has answered.
    if (m_status == Status::Capturing)
        return;
    m_viewfinder->setFrame(frame);
    setStatus(Status::Live);
    emit frameShown(frame);
}

void CameraOverlay::setStatus(Status status)
{
    if (std::exchange(m_status, status) != status)
        emit statusChanged();
}

} // namespace vz
