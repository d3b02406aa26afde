/*
 * Passes encoded pictures through PicturePipeline::normalise and checks the size and the
 * background of what comes back.
 */
#include "shell/pictures/PicturePipeline.h"

#include "support/Printers.h"

#include <QBuffer>
#include <QPainter>

#include <gmock/gmock.h>

namespace vz::test {
namespace {

/// Blue, with a red top left quarter.
QByteArray markedJpeg(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(QRect({}, size / 2), Qt::red);
    return PicturePipeline::encodeJpeg(image, 90);
}

TEST(PicturePipeline, APictureIsShrunkToWholePixelsButNeverEnlarged)
{
    // The longer side is limited to 700: 2448 * 700 / 3264 is 525, and 500 * 700 / 701 is 499.3,
    // stored as 499. The 2 beside 3000 would shrink to 0.47 but stays 1, so no side vanishes.
    for (const auto& [original, stored] : {std::pair<QSize, QSize>{{3264, 2448}, {700, 525}},
                                           {{640, 480}, {640, 480}},
                                           {{500, 701}, {499, 700}},
                                           {{3000, 2}, {700, 1}}})
        EXPECT_EQ(PicturePipeline::normalise(markedJpeg(original)).size(), stored);
}

TEST(PicturePipeline, WhatIsTransparentComesOutWhite)
{
    QImage clear(900, 900, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QBuffer png;
    clear.save(&png, "png");

    // The picture is shrunk to 700 by 700, so this is its middle.
    EXPECT_EQ(PicturePipeline::normalise(png.data()).pixel(350, 350), qRgb(255, 255, 255));
}

} // namespace
} // namespace vz::test
