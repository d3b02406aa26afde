#pragma once

#include "shell/camera/Camera.h"

namespace vz {

/// A camera that sees picture files: the one at `path`, or those in that folder.
class PictureCamera : public Camera {
public:
    explicit PictureCamera(QString path) : m_path(std::move(path)) {}

    void start() override;
    void stop() override { m_pending.cancel(); }
    void capture(Callback<const QByteArray&> answer) override;
    QStringList scenes() const override { return m_scenes; }
    void lookAt(int scene) override;

private:
    QString m_path;
    QStringList m_scenes;
    QString m_seenFile;
    CallbackScope m_pending;
};

} // namespace vz
