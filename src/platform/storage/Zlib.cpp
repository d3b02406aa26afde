#include "platform/storage/Zlib.h"

#include <QScopeGuard>

#include <array>
#include <utility>

#define ZLIB_CONST
#include <zlib.h>

namespace vz::zlib {

QByteArray compressed(QByteArrayView bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    // A snapshot is saved while the user waits, so speed counts for more than size.
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), Z_BEST_SPEED)
        != Z_OK)
        qBadAlloc();
    stream.truncate(qsizetype(size));
    stream.squeeze();
    return stream;
}

std::optional<QByteArray> uncompressed(QByteArrayView stream, qsizetype sizeLimit)
{
    z_stream state{.next_in = reinterpret_cast<const Bytef*>(stream.data()), .avail_in = uInt(stream.size())};
    if (!std::in_range<uInt>(stream.size()) || inflateInit(&state) != Z_OK)
        return std::nullopt;
    const auto release = qScopeGuard([&] { inflateEnd(&state); });

    QByteArray bytes;
    std::array<char, 32 * 1024> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        state.next_out = reinterpret_cast<Bytef*>(buffer.data());
        state.avail_out = buffer.size();
        status = inflate(&state, Z_NO_FLUSH);
        const qsizetype count = buffer.size() - state.avail_out;
        if ((status != Z_OK && status != Z_STREAM_END) || count > sizeLimit - bytes.size())
            return std::nullopt;
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

} // namespace vz::zlib
