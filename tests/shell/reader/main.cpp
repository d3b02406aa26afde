// A code reader that speaks as the application's does, but asks the decoding library for every code of every
// symbology in a frame. The library fails its own assertions on some frames that way, and ends the process as it would
// end the application, which lets a test show that a real failure of the real library costs only its frame.
#include "decoder/FrameExchange.h"

#include <ZXing/ReadBarcode.h>

#include <cstdio>
#include <cstdlib>

using namespace vz::decoder;

namespace {

bool readExactly(QByteArray& bytes, qsizetype size)
{
    bytes.resize(size);
    return std::fread(bytes.data(), 1, size_t(size), stdin) == size_t(size);
}

} // namespace

int main()
{
    QByteArray header;
    while (readExactly(header, requestHeaderSize)) {
        auto frame = frameOf(header);
        if (!frame || !readExactly(frame->pixels, qsizetype(frame->width) * frame->height))
            return EXIT_FAILURE;
        const ZXing::ImageView view(reinterpret_cast<const uint8_t*>(frame->pixels.constData()), frame->width,
                                    frame->height, ZXing::ImageFormat::Lum);
        const auto results = ZXing::ReadBarcodes(view, ZXing::DecodeHints().setFormats(ZXing::BarcodeFormat::Any));
        const QByteArray reply = replyOf(results.empty() ? QByteArray() : QByteArray::fromStdString(results[0].text()));
        if (std::fwrite(reply.constData(), 1, size_t(reply.size()), stdout) != size_t(reply.size())
            || std::fflush(stdout) != 0)
            return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
