#include "shell/pictures/PicturePipeline.h"

#include "support/Printers.h"

#include <QBuffer>
#include <QPainter>

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// Blue, with a red top left quarter.
QByteArray markedJpeg(QSize size, char orientation = 0)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(QRect({}, size / 2), Qt::red);
    QByteArray jpeg = PicturePipeline::encodeJpeg(image, 90);
    if (orientation) {
        const QByteArray exif =
            QByteArray::fromHex("ffe1 0022 457869660000 4d4d002a00000008 0001 0112 0003 00000001 00");
        jpeg.insert(2, exif + orientation + QByteArray(6, 0));
    }
    return jpeg;
}

Qt::Corner redCornerOf(const QImage& image)
{
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    const auto isRed = [&](int x, int y) { return qRed(image.pixel(x, y)) > 200 && qBlue(image.pixel(x, y)) < 50; };
    if (isRed(0, 0) || isRed(right, 0))
        return isRed(0, 0) ? Qt::TopLeftCorner : Qt::TopRightCorner;
    return isRed(0, bottom) ? Qt::BottomLeftCorner : Qt::BottomRightCorner;
}

TEST(PicturePipeline, APictureIsShrunkToWholePixelsButNeverEnlarged)
{
    for (const auto& [original, stored] : {std::pair<QSize, QSize>{{3264, 2448}, {700, 525}},
                                           {{640, 480}, {640, 480}},
                                           {{500, 701}, {499, 700}},
                                           {{3000, 2}, {700, 1}}})
        EXPECT_EQ(PicturePipeline::normalise(markedJpeg(original)).size(), stored);
}

TEST(PicturePipeline, APictureIsTurnedUprightButNeverMirrored)
{
    const std::map<int, Qt::Corner> turns{
        {3, Qt::BottomRightCorner}, {6, Qt::TopRightCorner}, {8, Qt::BottomLeftCorner}};
    for (char orientation = 1; orientation <= 8; ++orientation) {
        SCOPED_TRACE(int(orientation));
        const QImage image = PicturePipeline::normalise(markedJpeg({1000, 750}, orientation));
        EXPECT_EQ(image.size(), orientation == 6 || orientation == 8 ? QSize(525, 700) : QSize(700, 525));
        EXPECT_EQ(redCornerOf(image), turns.contains(orientation) ? turns.at(orientation) : Qt::TopLeftCorner);
    }
}

TEST(PicturePipeline, WhatIsTransparentComesOutWhite)
{
    QImage clear(900, 900, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QBuffer png;
    clear.save(&png, "png");

    EXPECT_EQ(PicturePipeline::normalise(png.data()).pixel(350, 350), qRgb(255, 255, 255));
}

} // namespace
} // namespace vz::test
