#pragma once

#include "platform/Ambient.h"
#include "shell/camera/Permission.h"

#include <QImage>
#include <QObject>
#include <QStringList>

#include <memory>

namespace vz {

/// Where frames and photos come from. Only the CameraOverlay drives it.
class Camera : public QObject, public Permission, public Ambient<Camera> {
    Q_OBJECT

public:
    /// The machine's camera, or with a path one that sees that picture or the pictures of that folder.
    static std::unique_ptr<Camera> create(const QString& picturePath);

    /// Whether this kind of device has a camera. Whether one is connected shows only after start().
    virtual bool isSupported() const { return true; }

    virtual void start() = 0;
    virtual void stop() = 0;
    /// Answers with the encoded photo, unless it fails or is stopped first.
    virtual void capture(Callback<const QByteArray&> answer) = 0;

    /// The picture files that a stand-in can look at. With more than one it sees nothing before lookAt().
    virtual QStringList scenes() const { return {}; }
    virtual void lookAt(int /*scene*/) {}

signals:
    /// Upright.
    void frameArrived(const QImage& frame);
    /// There is no camera, or it has stopped working.
    void failed();
};

} // namespace vz
