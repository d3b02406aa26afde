#pragma once

#include "platform/records/Value.h"

#include <initializer_list>
#include <vector>

namespace vz {

/// The values of one run of a statement: `{id, name}` for "?" and "?1", or `{{":id", id}, {":name", name}}`.
///
/// An absent value and NaN are bound as NULL, a flag as 0 or 1, a date as epoch milliseconds. A list of any length is
/// bound as one JSON array, for `id IN (SELECT value FROM json_each(?))`.
struct Parameters {
    struct Named {
        /// `name` is a literal, with its colon.
        Named(const char* name, Value value) : name(name), value(std::move(value)) {}

        const char* name;
        Value value;
    };

    Parameters() = default;
    Parameters(std::initializer_list<Value> values) : values(values) {}
    Parameters(std::vector<Value> values) : values(std::move(values)) {}

    Parameters(std::initializer_list<Named> parameters)
    {
        for (const Named& parameter : parameters) {
            names.push_back(parameter.name);
            values.push_back(parameter.value);
        }
    }

    /// Empty when the values are bound by position.
    std::vector<const char*> names;
    std::vector<Value> values;
};

} // namespace vz
