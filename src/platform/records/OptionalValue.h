#pragma once

#include "platform/records/Value.h"

#include <optional>

namespace vz {

/// For a field whose type cannot itself tell absent from empty, such as a Map.
template <typename T>
struct ValueTraits<std::optional<T>> {
    static Value pack(const std::optional<T>& value) { return value ? Value(*value) : Value(); }
    static std::optional<T> unpack(const Value& value)
    {
        return value.isNull() ? std::nullopt : std::optional(value.to<T>());
    }
};

} // namespace vz
