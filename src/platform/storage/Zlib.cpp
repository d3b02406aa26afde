#include "platform/storage/Zlib.h"

#include "platform/Workers.h"

#include <QScopeGuard>

#include <algorithm>
#include <array>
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
/// The bytes before a part that it may refer back to. The fastest level finds few matches further back, and priming
/// with the whole window of 32 KiB takes about as long as compressing a small part.
constexpr qsizetype window = 8 * 1024;
/// Bytes that arrive in pieces are compressed in smaller parts, so that the last, which is left when they end, is
/// quick.
constexpr qsizetype streamedPart = 64 * 1024;
/// Those left when they end, for which the caller waits.
constexpr qsizetype lastPart = 8 * 1024;

// With these settings and room for all that it writes, zlib fails only when it cannot have the memory that it needs.
// That gives no stream, for the caller to tell: an exception would end the application, and all that is not saved.
std::optional<QByteArray> inOneGo(QByteArrayView bytes)
{
    uLongf size = compressBound(uLong(bytes.size()));
    QByteArray stream(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(stream.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  uLong(bytes.size()), level)
        != Z_OK)
        return std::nullopt;
    stream.truncate(qsizetype(size));
    return stream;
}

/// The deflated blocks of `bytes`, which continue those of `before`, the bytes just before them: they may refer back
/// to them, and unless `isLast` they end on a byte boundary without ending the stream.
detail::Part partOf(QByteArrayView before, QByteArrayView bytes, bool isLast)
{
    detail::Part failed{std::nullopt, 0, bytes.size()};
    z_stream state{};
    if (deflateInit2(&state, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return failed;
    const auto release = qScopeGuard([&] { deflateEnd(&state); });
    before = before.last(std::min(window, before.size()));
    if (!before.isEmpty()
        && deflateSetDictionary(&state, reinterpret_cast<const Bytef*>(before.data()), uInt(before.size())) != Z_OK)
        return failed;

    QByteArray part(qsizetype(deflateBound(&state, uLong(bytes.size()))) + 16, Qt::Uninitialized);
    state.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    state.avail_in = uInt(bytes.size());
    state.next_out = reinterpret_cast<Bytef*>(part.data());
    state.avail_out = uInt(part.size());
    const int status = deflate(&state, isLast ? Z_FINISH : Z_SYNC_FLUSH);
    if (status != (isLast ? Z_STREAM_END : Z_OK) || state.avail_in != 0)
        return failed;
    part.truncate(part.size() - qsizetype(state.avail_out));
    return {part,
            adler32_z(adler32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size())),
            bytes.size()};
}

/// The header of the fastest level, the parts in turn, and the check of all the bytes, put together from theirs.
/// Nothing unless every part could be made.
std::optional<QByteArray> streamOf(std::vector<WorkerResult<detail::Part>> parts)
{
    QByteArray stream("\x78\x01", 2);
    uLong check = adler32_z(0, nullptr, 0);
    for (WorkerResult<detail::Part>& future : parts) {
        const detail::Part part = future.get();
        if (!part.blocks)
            return std::nullopt;
        stream += *part.blocks;
        check = adler32_combine(check, part.check, z_off_t(part.size));
    }
    const char trailer[]{char(check >> 24), char(check >> 16), char(check >> 8), char(check)};
    stream.append(trailer, sizeof trailer);
    return stream;
}

} // namespace

std::optional<QByteArray> compressed(QByteArrayView bytes)
{
    const qsizetype partSize =
        std::max(smallestPart, bytes.size() / qsizetype(std::max(1U, std::thread::hardware_concurrency())) + 1);
    if (bytes.size() <= partSize)
        return inOneGo(bytes);

    std::vector<WorkerResult<detail::Part>> parts;
    for (qsizetype begin = 0; begin < bytes.size(); begin += partSize) {
        const qsizetype end = std::min(bytes.size(), begin + partSize);
        parts.push_back(onWorker(
            [=] { return partOf(bytes.first(begin), bytes.sliced(begin, end - begin), end == bytes.size()); }));
    }
    return streamOf(std::move(parts));
}

void Compression::add(QByteArrayView bytes)
{
    m_open.append(bytes);
    if (m_open.size() - m_primed >= streamedPart)
        begin();
}

// The caller waits for what is left, so it goes in smaller parts at once.
std::optional<QByteArray> Compression::finish()
{
    if (m_parts.empty())
        return inOneGo(std::exchange(m_open, {}));
    const QByteArray bytes = std::exchange(m_open, {});
    qsizetype begin = std::exchange(m_primed, 0);
    do {
        const qsizetype end = std::min(bytes.size(), begin + lastPart);
        m_parts.push_back(onWorker([=] {
            const QByteArrayView all(bytes);
            return partOf(all.first(begin), all.sliced(begin, end - begin), end == bytes.size());
        }));
        begin = end;
    } while (begin < bytes.size());
    return streamOf(std::exchange(m_parts, {}));
}

/// The part takes the open bytes. Those of the window stay open, to prime the next one.
void Compression::begin()
{
    const QByteArray bytes = std::exchange(m_open, {});
    const qsizetype primed = std::exchange(m_primed, 0);
    m_open = bytes.last(std::min(window, bytes.size()));
    m_open.reserve(m_open.size() + 2 * streamedPart);
    m_primed = m_open.size();
    m_parts.push_back(onWorker([=] {
        const QByteArrayView all(bytes);
        return partOf(all.first(primed), all.sliced(primed), false);
    }));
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
