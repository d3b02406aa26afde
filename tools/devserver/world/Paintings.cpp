#include "devserver/world/Paintings.h"

#include "platform/Literals.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace vz::dev {

namespace {

QByteArray jpegOf(const QImage& image)
{
    QBuffer buffer;
    image.save(&buffer, "JPEG", 80);
    return buffer.data();
}

void paintTiles(QPainter& painter, const QRect& floor)
{
    painter.setPen(QPen(QColor(0, 0, 0, 45), 2));
    const int middle = floor.center().x();
    for (int offset = -floor.width(); offset <= floor.width(); offset += 80)
        painter.drawLine(middle + offset / 2, floor.top(), middle + offset * 3 / 2, floor.bottom());
    for (int y = floor.top(), depth = 24; y < floor.bottom(); y += depth, depth += 16)
        painter.drawLine(floor.left(), y, floor.right(), y);
}

/// Two words of loops, each with a tall first letter.
QByteArray paintSignature(Dice dice)
{
    constexpr int baseline = 190;
    QPainterPath ink;
    // A word has at most 7 letters of 34 pixels, so the first ends by 298, before the second
    // starts at 310, and the second ends by 548 within the image.
    for (int x : {60, 310}) {
        ink.moveTo(x, baseline);
        for (int letter = 0, letters = dice.between(5, 7); letter < letters; ++letter) {
            const int height = letter == 0 || dice.chance(20) ? dice.between(130, 180) : dice.between(30, 70);
            const int width = dice.between(22, 34);
            const int swing = dice.between(10, 45);
            ink.cubicTo(x + width + swing, baseline - height, x + 15 - swing, baseline - height, x + width / 2,
                        baseline - 12);
            x += width;
            ink.quadTo(x - width / 3, baseline + 10, x, baseline + dice.between(-8, 4));
        }
    }
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(ink, QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Painting has to be finished before the image is encoded.
    painter.end();
    return jpegOf(image);
}

} // namespace

QByteArray paintPhotograph(Dice dice)
{
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(dice.between(0, 359), 35, 225));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRect floor(0, 200, 640, 280);
    painter.fillRect(floor, QColor::fromHsv(dice.between(20, 45), dice.between(15, 60), 195));
    painter.fillRect(0, floor.top() - 14, floor.width(), 14, QColor(90, 90, 96));
    painter.fillRect(dice.between(40, 460), 0, 140, floor.top(), QColor::fromHsv(dice.between(15, 35), 130, 140));
    paintTiles(painter, floor);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(80, 55, 25, 45));
    // With these ranges the blots stay between 250 and 440 in height, so the stain lies wholly on
    // the floor. They are translucent and darken where they overlap.
    const QPoint centre{dice.between(180, 460), dice.between(300, 390)};
    for (int blot = 0; blot < 9; ++blot) {
        const int radius = dice.between(15, 60);
        painter.drawEllipse(centre + QPoint{dice.between(-60, 60), dice.between(-20, 20)}, radius, radius / 2);
    }
    painter.end();
    return jpegOf(image);
}

QByteArray fileOf(const UploadedInspection& inspection, int fileID)
{
    const auto& files = fileID < 0 ? inspection.pictures : inspection.signatures;
    const auto file = files.find(fileID);
    if (file == files.end())
        return {};
    if (!file->bytes.isEmpty())
        return file->bytes;
    if (fileID < 0)
        return paintPhotograph({inspection.id.toLongLong(), fileID});
    const bool isStaff = fileID == UploadedInspection::verivezevSignatureID;
    // Seeding by the signer instead of the inspection gives a person the same signature on each
    // inspection.
    const QString signer = isStaff ? inspection.uploadedByID : inspection.fields.value(u"approvedByLastName"_s);
    return paintSignature({qChecksum(signer.toUtf8()), fileID});
}

} // namespace vz::dev
