#pragma once

#include "shell/camera/Camera.h"
#include "shell/camera/Viewfinder.h"
#include "ui/navigation/PopUp.h"

#include <QUrl>

namespace vz {

/// The camera's screen. It is a pop-up, so that the view which asked stays alive beneath it. The camera runs for as
/// long as it is open.
class CameraOverlay : public vz::PopUp {
    Q_OBJECT
    QML_NAMED_ELEMENT(CameraOverlayBase)
    Q_PROPERTY(vz::Viewfinder* viewfinder MEMBER m_viewfinder NOTIFY viewfinderChanged)
    Q_PROPERTY(bool scanning READ isScanning CONSTANT)
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    /// The pictures that a stand-in camera can look at, when there is a choice.
    Q_PROPERTY(QList<QUrl> scenes MEMBER m_scenes NOTIFY sceneChanged)
    Q_PROPERTY(int scene MEMBER m_scene NOTIFY sceneChanged)
public:
    enum class Purpose { Scan, Photo };
    enum class Status { Starting, Live, Capturing, Failed };
    Q_ENUM(Status)

    using PopUp::PopUp;
    ~CameraOverlay() override;

    /// Opens a new one for `owner` in place of any that is open. It deletes itself once it has closed. For a photo it
    /// closes with `commit` set and the encoded bytes as its data.
    static CameraOverlay& show(QQuickItem* owner, Purpose purpose);

    bool isScanning() const { return m_purpose == Purpose::Scan; }
    Status status() const { return m_status; }

    Q_INVOKABLE void takePhoto();
    Q_INVOKABLE void lookAt(int scene);
    Q_INVOKABLE static QString captionOf(const QUrl& scene);

signals:
    void frameShown(const QImage& frame);
    void viewfinderChanged();
    void statusChanged();
    void sceneChanged();

private:
    void startCamera();
    void stopCamera();
    void offerScenes();
    void showFrame(const QImage& frame);
    void setStatus(Status status);

    QPointer<Camera> m_camera;
    Viewfinder* m_viewfinder = nullptr;
    QList<QUrl> m_scenes;
    int m_scene = -1;
    Purpose m_purpose = Purpose::Photo;
    Status m_status = Status::Starting;
};

} // namespace vz
