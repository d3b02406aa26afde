#pragma once

#include <QString>

#include <chrono>

namespace vz {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

} // namespace vz
