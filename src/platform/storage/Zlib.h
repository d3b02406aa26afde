#pragma once

#include <QByteArray>

#include <optional>

namespace vz::zlib {

/// `bytes` as a plain zlib stream (RFC 1950).
QByteArray compressed(QByteArrayView bytes);

/// The content of a zlib stream. Nothing when the stream is damaged or incomplete, or holds more than `sizeLimit`
/// bytes.
std::optional<QByteArray> uncompressed(QByteArrayView stream, qsizetype sizeLimit);

} // namespace vz::zlib
