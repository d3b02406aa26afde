#include "platform/storage/Zlib.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <future>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#define ZLIB_CONST
#include <zlib.h>

namespace vz::zlib {

namespace {

// A snapshot is saved while the user waits, so speed counts for more than size: the fastest level, and a large one
// is compressed in parts at once.
constexpr int level = Z_BEST_SPEED;
constexpr qsizetype smallestPart = 256 * 1024;
constexpr qsizetype window = qsizetype(1) << MAX_WBITS;

QByteArray inOneGo(QByteArrayView bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), level)
        != Z_OK)
        qBadAlloc();
    stream.truncate(qsizetype(size));
    return stream;
}

struct Part {
    QByteArray blocks;
    uLong check; ///< The Adler-32 of the bytes that the part holds.
};

/// The deflated blocks of bytes[begin, end), which continue those of the bytes before: they may refer back to them,
/// and all but the last part end on a byte boundary without ending the stream.
Part partOf(QByteArrayView bytes, qsizetype begin, qsizetype end)
{
    z_stream state{};
    if (deflateInit2(&state, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qBadAlloc();
    const auto release = qScopeGuard([&] { deflateEnd(&state); });
    const qsizetype primed = std::min(window, begin);
    if (primed > 0)
        deflateSetDictionary(&state, reinterpret_cast<const Bytef*>(bytes.data() + begin - primed), uInt(primed));

    const bool isLast = end == bytes.size();
    QByteArray part(qsizetype(deflateBound(&state, uLong(end - begin))) + 16, Qt::Uninitialized);
    state.next_in = reinterpret_cast<const Bytef*>(bytes.data() + begin);
    state.avail_in = uInt(end - begin);
    state.next_out = reinterpret_cast<Bytef*>(part.data());
    state.avail_out = uInt(part.size());
    const int status = deflate(&state, isLast ? Z_FINISH : Z_SYNC_FLUSH);
    if (status != (isLast ? Z_STREAM_END : Z_OK) || state.avail_in != 0)
        qBadAlloc();
    part.truncate(part.size() - qsizetype(state.avail_out));
    return {part, adler32_z(adler32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data() + begin),
                            size_t(end - begin))};
}

} // namespace

QByteArray compressed(QByteArrayView bytes)
{
    const qsizetype partSize =
        std::max(smallestPart, bytes.size() / qsizetype(std::max(1U, std::thread::hardware_concurrency())) + 1);
    if (bytes.size() <= partSize)
        return inOneGo(bytes);

    std::vector<std::future<Part>> parts;
    try {
        for (qsizetype begin = 0; begin < bytes.size(); begin += partSize)
            parts.push_back(
                std::async(std::launch::async, partOf, bytes, begin, std::min(bytes.size(), begin + partSize)));
    } catch (const std::system_error&) {
        // No thread to be had: the parts begun finish before their futures go, and the whole is done here.
        return inOneGo(bytes);
    }

    // The header of the fastest level, the parts in turn, and the check of all the bytes, put together from theirs.
    QByteArray stream("\x78\x01", 2);
    uLong check = adler32_z(0, nullptr, 0);
    for (qsizetype begin = 0; std::future<Part> & future : parts) {
        const Part part = future.get();
        const qsizetype end = std::min(bytes.size(), begin + partSize);
        stream += part.blocks;
        check = adler32_combine(check, part.check, z_off_t(end - begin));
        begin = end;
    }
    const char trailer[]{char(check >> 24), char(check >> 16), char(check >> 8), char(check)};
    stream.append(trailer, sizeof trailer);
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
