#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include "platform/records/AliasTable.h"
#include "platform/records/List.h"
#include "platform/records/Value.h"

#include <vector>

// What each fuzzer defines. FuzzMain.cpp hands them to the fuzzing engine, or runs them on their own.
namespace vz::fuzz {

/// Sound inputs for the fuzzer to start from, made by the application's own writers wherever it has one.
std::vector<QByteArray> seeds();

/// Reads one input as the application does. A fault ends the process, through a sanitizer or through check().
void run(QByteArrayView input);

/// A record of every type that has an alias in `aliases`, as it is created, in the order of the aliases.
List<Value> everyRecord(const AliasTable& aliases);

/// Ends the process with `promise` when it does not hold.
void check(bool holds, const char* promise);

} // namespace vz::fuzz
