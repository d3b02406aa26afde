#pragma once

#include "platform/Workers.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace vz::zlib {

namespace detail {
/// Deflated blocks that continue those before them.
struct Part {
    std::optional<QByteArray> blocks; ///< Nothing when they could not be made.
    unsigned long check;              ///< The Adler-32 of the bytes that the part holds.
    qsizetype size;                   ///< How many bytes it holds.
};
} // namespace detail

/// `bytes` as a plain zlib stream (RFC 1950). Nothing when zlib cannot have the memory that it needs.
std::optional<QByteArray> compressed(QByteArrayView bytes);

/// Such a stream of bytes that arrive in pieces: each part is compressed on a thread of its own as soon as it is whole,
/// while the caller makes the next, so that little is left to do once the last has come.
class Compression {
public:
    Compression() = default;

    /// Bytes that follow those added before.
    void add(QByteArrayView bytes);
    /// The stream of all the bytes added. Nothing when zlib could not have the memory that it needs for any part.
    std::optional<QByteArray> finish();

private:
    Q_DISABLE_COPY_MOVE(Compression)

    void begin();

    QByteArray m_open; ///< The bytes of no part yet, after the window of those before them.
    qsizetype m_primed = 0;
    std::vector<WorkerResult<detail::Part>> m_parts;
};

/// The content of a zlib stream. Nothing when the stream is damaged or incomplete, or holds more than `sizeLimit`
/// bytes.
std::optional<QByteArray> uncompressed(QByteArrayView stream, qsizetype sizeLimit);

} // namespace vz::zlib
