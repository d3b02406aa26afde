/*
 * Feeds camera frames one at a time to the decoder in the background. examine() starts a job or
 * parks the frame, and finish() reports a text or takes up the parked frame.
 */
#include "shell/scanning/CodeFinder.h"

#include "platform/Background.h"
#include "shell/pictures/PicturePipeline.h"
#include "shell/scanning/DecoderProcess.h"

#include <cstring>
#include <utility>

namespace vz {
namespace {

/// On white, and no longer than the reader takes.
decoder::GreyFrame greyOf(const QImage& frame)
{
    QImage grey = PicturePipeline::onWhite(frame);
    if (std::max(grey.width(), grey.height()) > decoder::longestSide)
        grey = grey.scaled(decoder::longestSide, decoder::longestSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    grey.convertTo(QImage::Format_Grayscale8);

    decoder::GreyFrame packed{grey.width(), grey.height(), {}};
    packed.pixels.resize(qsizetype(grey.width()) * grey.height());
    // Rows are copied singly because QImage pads each to a multiple of four bytes: a row of 638
    // pixels takes 640, while the packed frame has no gaps.
    for (int row = 0; row < grey.height(); ++row)
        std::memcpy(packed.pixels.data() + qsizetype(row) * grey.width(), grey.constScanLine(row),
                    size_t(grey.width()));
    return packed;
}

} // namespace

CodeFinder::CodeFinder(QObject* parent) : CodeFinder(std::make_shared<DecoderProcess>(), parent) {}

CodeFinder::CodeFinder(std::shared_ptr<DecoderProcess> decoder, QObject* parent)
    : QObject(parent), m_decoder(std::move(decoder))
{}

CodeFinder::~CodeFinder() = default;

void CodeFinder::examine(const QImage& frame)
{
    // One job at a time keeps this finder's calls to the decoder from overlapping. The job holds
    // its own share of the decoder, which therefore outlives a finder destroyed meanwhile.
    if (std::exchange(m_isBusy, true))
        m_waiting = frame;
    else
        computeInBackground(
            [frame, decoder = m_decoder] { return frame.isNull() ? QString() : decoder->textOfCodeIn(greyOf(frame)); },
            {this, &CodeFinder::finish});
}

void CodeFinder::finish(const QString& text)
{
    // The flag is cleared first, or examine() would merely park the next frame again. Once a text
    // is found, the parked frame is dropped.
    m_isBusy = false;
    const QImage next = std::exchange(m_waiting, {});
    if (!text.isNull())
        emit found(text);
    else if (!next.isNull())
        examine(next);
}

} // namespace vz
