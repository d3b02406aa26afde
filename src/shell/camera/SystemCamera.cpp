#include "shell/camera/SystemCamera.h"

#include "platform/Background.h"
#include "shell/pictures/PicturePipeline.h"

#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>

namespace vz {
namespace {

QCameraDevice preferredDevice()
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    const auto rear = std::ranges::find(devices, QCameraDevice::BackFace, &QCameraDevice::position);
    return rear != devices.end() ? *rear : QMediaDevices::defaultVideoInput();
}

} // namespace

struct SystemCamera::Session {
    explicit Session(const QCameraDevice& device) : camera(device)
    {
        capture.setCamera(&camera);
        capture.setVideoSink(&sink);
    }

    /// Frames that came while the UI thread was busy are skipped, so that the picture never lags.
    QImage takeNewFrame()
    {
        const QVideoFrame newest = sink.videoFrame();
        if (std::exchange(frame, newest) == newest)
            return {};
        return frame.toImage();
    }

    QCamera camera;
    QVideoSink sink;
    QMediaCaptureSession capture;
    QVideoFrame frame;
    QImage image;
};

SystemCamera::SystemCamera() = default;
SystemCamera::~SystemCamera() = default;

void SystemCamera::start()
{
    callLater(m_pending.bind<>([this] { openSession(); }));
}

void SystemCamera::stop()
{
    m_pending.cancel();
    m_session.reset();
}

// A stored picture is smaller than a video frame, so the frame on screen serves as the photo, without shutter lag.
void SystemCamera::capture(Callback<const QByteArray&> answer)
{
    const QImage photo = m_session ? m_session->image : QImage();
    computeInBackground([photo] { return PicturePipeline::encodeJpeg(photo, captureQuality); },
                        m_pending.bind<const QByteArray&>(std::move(answer)));
}

void SystemCamera::openSession()
{
    const QCameraDevice device = preferredDevice();
    if (device.isNull()) {
        emit failed();
        return;
    }

    // Both are queued: a listener may stop the camera, which destroys the sender.
    m_session = std::make_unique<Session>(device);
    const auto fail = m_pending.bind<>([this] { emit failed(); });
    const auto showFrame = m_pending.bind<>([this] {
        if (const QImage image = m_session->takeNewFrame(); !image.isNull()) {
            m_session->image = image;
            emit frameArrived(image);
        }
    });
    connect(
        &m_session->camera, &QCamera::errorOccurred, this, [fail] { fail(); }, Qt::QueuedConnection);
    connect(
        &m_session->sink, &QVideoSink::videoFrameChanged, this, [showFrame] { showFrame(); }, Qt::QueuedConnection);
    m_session->camera.start();
}

} // namespace vz
