#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vz::test {

/// A call that a delegate makes with its own row, as QML hands it over.
struct RowCall {
    const char* name;
    /// How many rows are shown.
    int count;
    std::function<void(int row)> call;
};

/// Makes each call as a delegate would that its list has just dropped: with -1, and with the row after the last.
/// Neither may throw; what else must stay as it was, the caller checks.
inline void callWithGoneRows(const std::vector<RowCall>& calls)
{
    for (const auto& [name, count, call] : calls) {
        for (const int row : {-1, count})
            EXPECT_NO_THROW(call(row)) << name << "(" << row << ")";
    }
}

} // namespace vz::test
