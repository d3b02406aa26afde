#include "shell/scanning/CodeFinder.h"

#include "platform/Background.h"
#include "shell/pictures/PicturePipeline.h"

#include <ZXing/ReadBarcode.h>

#include <utility>

namespace vz {
namespace {

/// Null when the frame shows no code.
QString textOfCodeIn(const QImage& frame)
{
    const QImage grey = PicturePipeline::onWhite(frame).convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::LinearCodes);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? QString::fromStdString(result.text()) : QString();
}

} // namespace

void CodeFinder::examine(const QImage& frame)
{
    if (std::exchange(m_isBusy, true))
        m_waiting = frame;
    else
        computeInBackground([frame] { return textOfCodeIn(frame); }, {this, &CodeFinder::finish});
}

void CodeFinder::finish(const QString& text)
{
    m_isBusy = false;
    const QImage next = std::exchange(m_waiting, {});
    if (!text.isNull())
        emit found(text);
    else if (!next.isNull())
        examine(next);
}

} // namespace vz
