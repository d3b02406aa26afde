#pragma once

#include "platform/records/AliasTable.h"
#include "platform/records/Value.h"

#include <QByteArray>

#include <functional>
#include <optional>

namespace vz::amf {

/// How the fields of a decoded record are filled.
enum class Source {
    Wire,     ///< Through the setters, with their effects.
    Snapshot, ///< As they were stored; no effect runs. Every record type in the graph needs an alias for this.
};

/// `value` and all that it reaches, in AMF 3. What is reached twice is written once; a list is written past its
/// filter. Nothing when the value is nested too deeply or holds a text or bytes of 256 MiB or more.
std::optional<QByteArray> encode(const Value& value, const AliasTable& aliases);
/// The same bytes, handed to `take` in turn while they are written, in pieces of some tens of KiB. False where the
/// other gives nothing; `take` may then have seen a beginning.
bool encode(const Value& value, const AliasTable& aliases, const std::function<void(QByteArrayView)>& take);

/// The one AMF 3 value that `bytes` hold; nothing, and the reason in `error`, for any other input.
///
/// An object of a known alias becomes a record, whose unknown members are ignored; any other becomes an Object.
/// Arrays, collections and vectors become lists, associative arrays, proxies and dictionaries Objects, and XML its
/// text. A reference that would make something own itself reads as null; links between records are kept.
std::optional<Value> decode(QByteArrayView bytes, const AliasTable& aliases, Source source = Source::Wire,
                            QString* error = nullptr);

} // namespace vz::amf
