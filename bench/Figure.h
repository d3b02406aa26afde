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

    /// Measures this figure, which growth() needs to know.
    Measurement run() const;

    const char* name;
    double limit;
    std::function<Measurement()> measure;
};

/// Does the work once and returns what it cost, so that it can leave its preparation out.
using Sample = std::function<double()>;

double millisecondsOf(const std::function<void()>& work);

/// The sample that times all of `work`.
Sample timed(std::function<void()> work);
/// The sample that measures all of `work` with costOf().
Sample measured(std::function<void()> work);

/// The median of `subject` over the median of `baseline`. They take turns, after one round of warming up, so that a
/// busy machine slows both alike. After the medians come the smallest and the largest ratio of one round's pair.
Measurement ratio(const Sample& subject, const Sample& baseline, int rounds = 9, const char* unit = "ms");

/// What `work` costs in the unit that the figure being measured counts in: milliseconds, or within growth() the
/// instructions that the processor runs for it on every thread of the process. A sample of a growth figure measures
/// its work with this, and leaves its preparation outside.
double costOf(const std::function<void()>& work);

/// Whether ten times the data costs ten times the work. `sampleOfSize(n)` makes the sample of size n; it is measured
/// at `size`, 4 × `size` and 10 × `size`. A line through the two smaller sizes gives the fixed part, where it meets
/// no data at all, and the figure is the cost of the largest above the fixed part over the cost of the smallest above
/// it: 10 for work that grows in step with the data, more for work that grows faster.
///
/// The figure counts instructions, the processor's own count where the kernel lends it and callgrind's otherwise (the
/// program then runs this one figure again under valgrind, and counts each size once). Time, measured in `rounds`
/// rounds that take the sizes in turn, follows in the same form, with its medians and the least and greatest figure
/// of one round. Every measured sample comes right after one of its own size, whose leftovers it may clear.
Measurement growth(const std::function<Sample(int)>& sampleOfSize, int size, int rounds = 7);

} // namespace vz::bench
