#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// What each fuzzer defines. FuzzMain.cpp hands them to the fuzzing engine, or runs them on their own.
namespace vz::fuzz {

/// Sound inputs for the fuzzer to start from, made by the application's own writers wherever it has one.
std::vector<QByteArray> seeds();

/// Reads one input as the application does. A fault ends the process, through a sanitizer or through check().
void run(QByteArrayView input);

/// Ends the process with `promise` when it does not hold.
void check(bool holds, const char* promise);

} // namespace vz::fuzz
