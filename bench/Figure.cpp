#include "bench/Figure.h"

#include <algorithm>
#include <chrono>

namespace vz::bench {

namespace {

double medianOf(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

} // namespace

Figure::Figure(const char* name, double limit, std::function<Measurement()> measure)
    : name(name), limit(limit), measure(std::move(measure))
{
    all().push_back(this);
}

std::vector<const Figure*>& Figure::all()
{
    static std::vector<const Figure*> figures;
    return figures;
}

double millisecondsOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

Sample timed(std::function<void()> work)
{
    return [work = std::move(work)] { return millisecondsOf(work); };
}

Measurement ratio(const Sample& subject, const Sample& baseline, int rounds, const char* unit)
{
    subject();
    baseline();
    std::vector<double> subjects;
    std::vector<double> baselines;
    for (int round = 0; round < rounds; ++round) {
        subjects.push_back(subject());
        baselines.push_back(baseline());
    }
    const double above = medianOf(subjects);
    const double below = medianOf(baselines);
    return {above / below, QString::asprintf("%.3f %s / %.3f %s", above, unit, below, unit)};
}

} // namespace vz::bench
