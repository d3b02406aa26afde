#include "bench/Figure.h"

#include "platform/Literals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <valgrind/callgrind.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>

namespace vz::bench {

namespace {

/// Set in the copy of the program that runs under callgrind: where its dumps go, one file for each.
constexpr auto dumpsVariable = "VZ_BENCH_CALLGRIND_DUMPS";

enum class Meter { Time, Perf, Callgrind };

Meter meter = Meter::Time;
const Figure* measuring = nullptr;

double medianOf(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

/// The processor's count of the instructions that every thread of this process runs, where the kernel lends it.
class PerfCounters {
public:
    static bool work() { return PerfCounters().open(QStringList{u"0"_s}); }

    double count(const std::function<void()>& work)
    {
        if (!open(QDir(u"/proc/self/task"_s).entryList(QDir::Dirs | QDir::NoDotAndDotDot)))
            qFatal("The processor's counters went away.");
        for (const int counter : m_counters)
            ioctl(counter, PERF_EVENT_IOC_ENABLE, 0);
        work();
        for (const int counter : m_counters)
            ioctl(counter, PERF_EVENT_IOC_DISABLE, 0);
        double total = 0;
        for (const int counter : m_counters) {
            quint64 value = 0;
            if (read(counter, &value, sizeof value) == sizeof value)
                total += double(value);
        }
        return total;
    }

    ~PerfCounters() { close(); }

private:
    bool open(const QStringList& threads)
    {
        close();
        perf_event_attr attributes{};
        attributes.size = sizeof attributes;
        attributes.type = PERF_TYPE_HARDWARE;
        attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
        attributes.disabled = 1;
        attributes.inherit = 1;
        attributes.exclude_kernel = 1;
        attributes.exclude_hv = 1;
        for (const QString& thread : threads) {
            const auto counter =
                int(syscall(SYS_perf_event_open, &attributes, thread.toInt(), -1, -1, PERF_FLAG_FD_CLOEXEC));
            if (counter >= 0)
                m_counters.push_back(counter);
            else if (errno != ESRCH) // A thread that has just ended is no failure.
                return false;
        }
        return !m_counters.empty();
    }

    void close()
    {
        for (const int counter : m_counters)
            ::close(counter);
        m_counters.clear();
    }

    std::vector<int> m_counters;
};

/// Callgrind counts only between the toggles, and writes the count of each sample to a file of its own.
double callgrindCount(const std::function<void()>& work)
{
    static int dumps = 0;
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_ZERO_STATS;
    CALLGRIND_TOGGLE_COLLECT;
    work();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS;
    CALLGRIND_STOP_INSTRUMENTATION;

    QFile dump(qEnvironmentVariable(dumpsVariable) + u'.' + QString::number(++dumps));
    if (!dump.open(QIODevice::ReadOnly))
        qFatal("Callgrind wrote no count to %s.", qPrintable(dump.fileName()));
    while (!dump.atEnd()) {
        const QByteArray line = dump.readLine().trimmed();
        if (line.startsWith("totals:"))
            return line.sliced(7).trimmed().toDouble();
    }
    qFatal("Callgrind's count in %s has no total.", qPrintable(dump.fileName()));
}

struct Sizes {
    static constexpr std::array factors{1, 4, 10};

    /// The cost of the largest above the fixed part over that of the smallest. The line through the two smaller sizes
    /// meets zero data at `small - (middle - small) / 3`, which turns this into a comparison of two steps.
    static double growthOf(const std::array<double, 3>& costs)
    {
        return 1 + 3 * (costs[2] - costs[0]) / (costs[1] - costs[0]);
    }
};

/// A sample right after one of the same size, so that it pays for what the one before leaves, as it would in use,
/// and not for what a larger or smaller one left.
double afterItsLike(const Sample& sample)
{
    sample();
    return sample();
}

/// Each size in every round, and each size's median.
std::array<double, 3> mediansOf(std::array<Sample, 3>& samples, int rounds, std::vector<double>* growths = nullptr)
{
    std::array<std::vector<double>, 3> costs;
    for (int round = 0; round < rounds; ++round) {
        std::array<double, 3> once{};
        for (size_t size = 0; size < samples.size(); ++size)
            costs[size].push_back(once[size] = afterItsLike(samples[size]));
        if (growths)
            growths->push_back(Sizes::growthOf(once));
    }
    return {medianOf(costs[0]), medianOf(costs[1]), medianOf(costs[2])};
}

/// Runs this figure again under callgrind, which counts what it runs, and reads the counts it prints.
std::array<double, 3> countedUnderCallgrind()
{
    const QString valgrind = QStandardPaths::findExecutable(u"valgrind"_s);
    if (valgrind.isEmpty())
        qFatal("This machine lends no instruction counter, and valgrind, which counts instead, is not installed.");
    const QTemporaryDir dumps;
    QProcess counting;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(dumpsVariable), dumps.filePath(u"counts"_s));
    counting.setProcessEnvironment(environment);
    counting.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    counting.start(valgrind, {u"--tool=callgrind"_s, u"--quiet"_s, u"--collect-atstart=no"_s, u"--instr-atstart=no"_s,
                              u"--callgrind-out-file="_s + dumps.filePath(u"counts"_s),
                              QCoreApplication::applicationFilePath(), QString::fromLatin1(measuring->name)});
    if (!counting.waitForFinished(-1) || counting.exitCode() != 0)
        qFatal("The count of %s under callgrind failed.", measuring->name);
    for (const QByteArray& line : counting.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("instructions "))
            continue;
        const QByteArrayList words = line.split(' ');
        return {words.value(1).toDouble(), words.value(2).toDouble(), words.value(3).toDouble()};
    }
    qFatal("The count of %s under callgrind printed no counts.", measuring->name);
}

QString millions(const std::array<double, 3>& counts)
{
    return QString::asprintf("%.3g / %.3g / %.3g M", counts[0] / 1e6, counts[1] / 1e6, counts[2] / 1e6);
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

Measurement Figure::run() const
{
    measuring = this;
    return measure();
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
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        subjects.push_back(subject());
        baselines.push_back(baseline());
        ratios.push_back(subjects.back() / baselines.back());
    }
    const double above = medianOf(subjects);
    const double below = medianOf(baselines);
    const auto [least, most] = std::ranges::minmax(ratios);
    return {above / below,
            QString::asprintf("%.3f %s / %.3f %s; rounds %.2f to %.2f", above, unit, below, unit, least, most)};
}

Sample measured(std::function<void()> work)
{
    return [work = std::move(work)] { return costOf(work); };
}

double costOf(const std::function<void()>& work)
{
    switch (meter) {
    case Meter::Perf: {
        PerfCounters counters;
        return counters.count(work);
    }
    case Meter::Callgrind:
        return callgrindCount(work);
    case Meter::Time:
        break;
    }
    return millisecondsOf(work);
}

Measurement growth(const std::function<Sample(int)>& sampleOfSize, int size, int rounds)
{
    std::array<Sample, 3> samples;
    for (size_t index = 0; index < samples.size(); ++index)
        samples[index] = sampleOfSize(size * Sizes::factors[index]);

    const bool isCountingCopy = RUNNING_ON_VALGRIND && qEnvironmentVariableIsSet(dumpsVariable);
    if (isCountingCopy) {
        // The least of a few counts: what varies between them is what the event loop happened to run beside the
        // work, such as a timer, and it only ever adds.
        constexpr int counted = 3;
        std::array<double, 3> counts{};
        for (size_t index = 0; index < samples.size(); ++index) {
            samples[index]();
            meter = Meter::Callgrind;
            counts[index] = samples[index]();
            for (int again = 1; again < counted; ++again)
                counts[index] = std::min(counts[index], samples[index]());
            meter = Meter::Time;
        }
        std::printf("instructions %.0f %.0f %.0f\n", counts[0], counts[1], counts[2]);
        return {Sizes::growthOf(counts), millions(counts)};
    }

    std::vector<double> growths;
    const std::array<double, 3> times = mediansOf(samples, rounds, &growths);
    const auto [least, most] = std::ranges::minmax(growths);

    std::array<double, 3> counts{};
    QString counter;
    if (PerfCounters::work()) {
        meter = Meter::Perf;
        counts = mediansOf(samples, 3);
        meter = Meter::Time;
        counter = u"processor"_s;
    } else {
        counts = countedUnderCallgrind();
        counter = u"callgrind"_s;
    }
    const double value = Sizes::growthOf(counts);
    return {value, QString::asprintf("instructions at %d, %d and %d: %s by %s; time %.2f: %.3f / %.3f / %.3f ms, "
                                     "rounds %.2f to %.2f",
                                     size, size * 4, size * 10, qPrintable(millions(counts)), qPrintable(counter),
                                     Sizes::growthOf(times), times[0], times[1], times[2], least, most)};
}

} // namespace vz::bench
