#pragma once

#include "shell/camera/Camera.h"

namespace vz {

/// The machine's camera, the rear one if there is a choice. Setting up the media devices is slow, so nothing of them
/// is touched before start().
class SystemCamera final : public Camera {
public:
    SystemCamera();
    ~SystemCamera() override;

    void start() override;
    void stop() override;
    void capture(Callback<const QByteArray&> answer) override;

    /// Until the pipeline has made the photo small, it should lose nothing.
    static constexpr int captureQuality = 98;

private:
    struct Session;

    void openSession();

    std::unique_ptr<Session> m_session;
    CallbackScope m_pending;
};

} // namespace vz
