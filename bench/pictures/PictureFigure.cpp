#include "bench/Figure.h"
#include "devserver/world/Paintings.h"
#include "platform/device/Clock.h"
#include "shell/pictures/PicturePipeline.h"
#include "store/pictures/PictureUtils.h"
#include "support/FakeDevice.h"

#include <QRandomGenerator>

#include <algorithm>
#include <span>

namespace vz::bench {
namespace {

/// With a sensor's grain, which makes it as large as a phone's file: about three megabytes.
QByteArray twelveMegapixelJpeg()
{
    QImage photo = QImage::fromData(dev::paintPhotograph({1, 0})).scaled(4000, 3000, {}, Qt::SmoothTransformation);
    QRandomGenerator random(1);
    for (int y = 0; y < photo.height(); ++y) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(photo.scanLine(y)), photo.width())) {
            const int grain = random.bounded(-7, 8);
            const auto grainy = [grain](int channel) { return std::clamp(channel + grain, 0, 255); };
            pixel = qRgb(grainy(qRed(pixel)), grainy(qGreen(pixel)), grainy(qBlue(pixel)));
        }
    }
    return PicturePipeline::encodeJpeg(photo, 90);
}

const Figure picture("picture", 0.5, [] {
    const SystemClock clock;
    const test::FakeDevice device;
    const QByteArray jpeg = twelveMegapixelJpeg();
    const auto pipeline = [&] {
        const QByteArray small = PicturePipeline::encodeJpeg(PicturePipeline::normalise(jpeg), 85);
        if (small.isEmpty() || PictureUtils::savePictureToDisk(small, PictureUtils::picturePrefix).isNull())
            qFatal("The picture was not stored");
    };
    return ratio(timed(pipeline), timed([&] { QImage::fromData(jpeg); }));
});

} // namespace
} // namespace vz::bench
