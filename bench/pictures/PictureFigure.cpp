#include "bench/Figure.h"
#include "devserver/world/Paintings.h"
#include "platform/device/Clock.h"
#include "shell/camera/SystemCamera.h"
#include "shell/pictures/PicturePipeline.h"
#include "store/pictures/PictureUtils.h"
#include "support/FakeDevice.h"

#include <QBuffer>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <span>

namespace vz::bench {
namespace {

/// A desktop's; a phone stores at 90.
constexpr int storedQuality = 85;

/// The painting at that size, with a sensor's grain, which makes its file as large as a camera's.
QImage grainyPhoto(QSize size)
{
    QImage photo = QImage::fromData(dev::paintPhotograph({1, 0})).scaled(size, {}, Qt::SmoothTransformation);
    QRandomGenerator random(1);
    for (int y = 0; y < photo.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(photo.scanLine(y)), photo.width())) {
            const int grain = random.bounded(-7, 8);
            const auto grainy = [grain](int channel) { return std::clamp(channel + grain, 0, 255); };
            pixel = qRgb(grainy(qRed(pixel)), grainy(qGreen(pixel)), grainy(qBlue(pixel)));
        }
    }
    return photo;
}

void store(const QByteArray& small)
{
    if (small.isEmpty() || PictureUtils::savePictureToDisk(small, PictureUtils::picturePrefix).isNull())
        qFatal("The picture was not stored");
}

/// What the application does with a picture's bytes, from the library or the camera: upright, small, encoded, stored.
void storePicture(const QByteArray& bytes)
{
    store(PicturePipeline::encodeJpeg(PicturePipeline::normalise(bytes), storedQuality));
}

/// The least that storing a picture can cost: a decode straight to the stored size, the encode and the write.
void storeAtLeastCost(const QByteArray& jpeg)
{
    QBuffer buffer;
    buffer.setData(jpeg);
    QImageReader reader(&buffer);
    const int longest = PicturePipeline::MAX_DIMENSION;
    reader.setScaledSize(reader.size().scaled(longest, longest, Qt::KeepAspectRatio));
    store(PicturePipeline::encodeJpeg(reader.read(), storedQuality));
}

// Both ways in: a twelve-megapixel file from the library (about three megabytes), and the camera's frame on screen,
// which it encodes as the photo it hands over. The floor of each is the least cost of storing its bytes, so the
// camera's own encode is part of the application's work.
const Figure picture("picture", 1.5, [] {
    const SystemClock clock;
    const test::FakeDevice device;
    const QByteArray file = PicturePipeline::encodeJpeg(grainyPhoto({4000, 3000}), 90);
    const QImage frame = grainyPhoto({1920, 1080});
    const QByteArray photo = PicturePipeline::encodeJpeg(frame, SystemCamera::captureQuality);
    const auto fromBoth = [&] {
        storePicture(file);
        storePicture(PicturePipeline::encodeJpeg(frame, SystemCamera::captureQuality));
    };
    const auto floorOfBoth = [&] {
        storeAtLeastCost(file);
        storeAtLeastCost(photo);
    };
    return ratio(timed(fromBoth), timed(floorOfBoth));
});

} // namespace
} // namespace vz::bench
