#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace vz::bench {

struct Measurement {
    double value;
    QString rawMedians;
};

/// One line of the report. Define it at namespace scope:
///
///     const Figure decode("amf-decode", 2, [] { return ratio(timed(decodeAmf), timed(decodeJson)); });
struct Figure {
    Figure(const char* name, double limit, std::function<Measurement()> measure);

    static std::vector<const Figure*>& all();

    const char* name;
    double limit;
    std::function<Measurement()> measure;
};

/// Does the work once and returns what it cost, so that it can leave its preparation out.
using Sample = std::function<double()>;

double millisecondsOf(const std::function<void()>& work);

/// The sample that times all of `work`.
Sample timed(std::function<void()> work);

/// The median of `subject` over the median of `baseline`. They take turns, after one round of warming up, so that a
/// busy machine slows both alike.
Measurement ratio(const Sample& subject, const Sample& baseline, int rounds = 9, const char* unit = "ms");

} // namespace vz::bench
