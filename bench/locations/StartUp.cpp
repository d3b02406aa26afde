#include "bench/Figure.h"
#include "devserver/data/DataSets.h"
#include "platform/Literals.h"
#include "platform/device/Clock.h"
#include "support/Waiting.h"
#include "support/server/RunningServer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

namespace vz::bench {
namespace {

struct Run {
    double milliseconds; ///< From the start of the process to the frame that it waits for.
    double peakMiB;
    double idleMiB;
    double ownPeakMiB; ///< How far the peak rose above the memory before the sign-in and its download.
};

/// Runs one of the programs of bench/probes to its end.
Run run(const QString& program, const QStringList& arguments = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"PROBE_USER"_s, dev::demo::field.userName);
    environment.insert(u"PROBE_PASSWORD"_s, dev::demo::password);
    QProcess process;
    process.setProcessEnvironment(environment);

    const auto readLine = [&] {
        if (!test::waitFor([&] { return process.canReadLine(); }))
            qFatal("%s did not report: %s", qPrintable(program), process.readAllStandardError().constData());
        return process.readLine().trimmed();
    };
    const double milliseconds = millisecondsOf([&] {
        process.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
        readLine();
    });
    const double peakKiB = readLine().toDouble();
    const double idleKiB = readLine().toDouble();
    const double ownPeakKiB = readLine().toDouble();
    process.waitForFinished();
    return {milliseconds, peakKiB / 1024, idleKiB / 1024, ownPeakKiB / 1024};
}

/// A data folder, and a server with the large data set. The first start signs in and downloads.
struct Installation {
    Run start() const
    {
        return run(u"probed-vadezod"_s, {u"--server"_s, server.url().toString(), u"--push"_s,
                                         server.pushUrl().toString(), u"--data-dir"_s, folder.path()});
    }

    QTemporaryDir folder;
    SystemClock clock;
    test::RunningServer server{dev::largeWorld()};
};

/// The round of warming up is the one that downloads.
Measurement overEmptyWindow(double Run::*cost, int rounds, const char* unit)
{
    const Installation installation;
    return ratio([&] { return installation.start().*cost; }, [&] { return run(u"probed-empty-window"_s).*cost; },
                 rounds, unit);
}

const Figure coldStart("cold-start", 3, [] { return overEmptyWindow(&Run::milliseconds, 7, "ms"); });

const Figure idleMemory("idle-memory", 2.5, [] {
    const Measurement peak = overEmptyWindow(&Run::peakMiB, 3, "MiB");
    const Measurement idle = overEmptyWindow(&Run::idleMiB, 3, "MiB");
    return Measurement{peak.value, peak.rawMedians + u"; at idle %1: "_s.arg(idle.value, 0, 'f', 2) + idle.rawMedians};
});

const Figure downloadMemory("download-memory", 300, [] {
    const Run download = Installation().start();
    return Measurement{download.peakMiB, QString::asprintf("MiB, %.0f MiB of them the download's own, in %.0f ms",
                                                           download.ownPeakMiB, download.milliseconds)};
});

} // namespace
} // namespace vz::bench
