// The code reader: reads frames from its standard input and answers each with the text of the code in it. The
// decoding library ends the process on its own failed assertions, which some pictures set off; the application then
// loses only that frame, and starts another reader for the next (shell/scanning/DecoderProcess.h).
#include "decoder/FrameExchange.h"

#include <ZXing/ReadBarcode.h>

#include <cstdio>
#include <cstdlib>
#include <malloc.h>

using namespace vz::decoder;

namespace {

/// Those that can carry the codes we print: QR codes for links, and the one-dimensional symbologies of any length
/// that hold digits (and letters, for the alphanumeric kinds). Left out are those that hold only trade item numbers
/// of a fixed length with a check digit (EAN, UPC, DataBar), and the other two-dimensional ones.
constexpr auto readFormats = ZXing::BarcodeFormat::QRCode | ZXing::BarcodeFormat::Code128 | ZXing::BarcodeFormat::Code39
                             | ZXing::BarcodeFormat::Code93 | ZXing::BarcodeFormat::Codabar | ZXing::BarcodeFormat::ITF;

/// Empty when the frame shows no code.
QByteArray textOfCodeIn(const GreyFrame& frame)
{
    const ZXing::ImageView view(reinterpret_cast<const uint8_t*>(frame.pixels.constData()), frame.width, frame.height,
                                ZXing::ImageFormat::Lum);
    ZXing::DecodeHints hints;
    hints.setFormats(readFormats);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return {};
    const QByteArray text = QByteArray::fromStdString(result.text());
    return text.size() <= longestText ? text : QByteArray();
}

bool readExactly(QByteArray& bytes, qsizetype size)
{
    bytes.resize(size);
    return std::fread(bytes.data(), 1, size_t(size), stdin) == size_t(size);
}

/// None once the input has ended, or holds something other than a frame.
std::optional<GreyFrame> nextFrame()
{
    QByteArray header;
    if (!readExactly(header, requestHeaderSize))
        return std::nullopt;
    auto frame = frameOf(header);
    if (frame && !readExactly(frame->pixels, qsizetype(frame->width) * frame->height))
        return std::nullopt;
    return frame;
}

bool answer(const QByteArray& text)
{
    const QByteArray reply = replyOf(text);
    return std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout) == size_t(reply.size())
           && std::fflush(stdout) == 0;
}

} // namespace

int main()
{
    // Each frame needs the same few large blocks. Kept on the heap rather than mapped afresh, they cost no page faults,
    // which otherwise made a full-HD frame take a third longer here than in the application's own process.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    while (const auto frame = nextFrame()) {
        if (!answer(textOfCodeIn(*frame)))
            return EXIT_FAILURE;
    }
    return std::feof(stdin) ? EXIT_SUCCESS : EXIT_FAILURE;
}
