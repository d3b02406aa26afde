/*
 * Draws what a camera would see and saves it: a symbol encoded by ZXing goes onto a white label on
 * a plain wall. writeCameraPictures adds the photographs and merges the outcome of every step into
 * one result.
 */
#include "devserver/data/CameraPictures.h"

#include "devserver/world/Paintings.h"
#include "platform/Literals.h"
#include "platform/storage/DurableFile.h"

#include <QDir>
#include <QPainter>

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

namespace vz::dev::demo {
namespace {

constexpr int photoCount = 3;

QImage symbolOf(const QString& text, PrintedCode::Symbology symbology)
{
    const bool isQr = symbology == PrintedCode::QrCode;
    ZXing::MultiFormatWriter writer(isQr ? ZXing::BarcodeFormat::QRCode : ZXing::BarcodeFormat::Code128);
    // No margin is needed here, because the label drawn around the symbol provides the quiet zone.
    const auto pixels = ZXing::ToMatrix<uchar>(writer.setMargin(0).encode(text.toStdString(), 400, isQr ? 400 : 180));
    // QImage only refers to the buffer, which dies on return, hence the copy. The line length is
    // passed because QImage would otherwise assume lines aligned to four bytes.
    return QImage(pixels.data(), pixels.width(), pixels.height(), pixels.width(), QImage::Format_Grayscale8).copy();
}

} // namespace

QImage pictureOfCode(const QString& text, PrintedCode::Symbology symbology)
{
    QImage wall(720, 960, QImage::Format_RGB32);
    wall.fill(QColor(196, 190, 180));
    const QImage symbol = symbolOf(text, symbology);
    QRect area = symbol.rect();
    area.moveCenter(wall.rect().center());

    QPainter painter(&wall);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    // A symbol 400 pixels wide gets a label of 488, which fits the wall's 720.
    painter.drawRoundedRect(area.adjusted(-44, -44, 44, 44), 16, 16);
    painter.drawImage(area, symbol);
    // The painter must let go of the image before it is returned.
    painter.end();
    return wall;
}

bool writeCameraPictures(const QString& folder, const QString& webDomain)
{
    const QDir target(folder);
    // Creates the folder itself with any missing parents, and succeeds if it exists. The &= below
    // does not short-circuit, so the remaining pictures are still attempted after a failure.
    bool isWritten = target.mkpath(u"."_s);
    for (int number = 1; number <= photoCount; ++number)
        isWritten &=
            writeFileDurably(target.filePath(u"a-dirty-floor-%1.jpg"_s.arg(number)), paintPhotograph({number, 0}));
    for (const PrintedCode& code : printedCodes(webDomain))
        isWritten &= pictureOfCode(code.text, code.symbology).save(target.filePath(code.name + ".png"_L1));
    return isWritten;
}

} // namespace vz::dev::demo
