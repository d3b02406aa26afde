/*
 * Runs the registered figures in turn on Qt's offscreen platform and prints each value beside its
 * limit, where a value equal to the limit still passes.
 */
#include "bench/Figure.h"
#include "platform/Workers.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

/// Measures the figures named as arguments, or all of them.
int main(int argc, char** argv)
{
    // The environment is set before the application object is made, because Qt picks its platform
    // plugin while that is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    const QGuiApplication application(argc, argv);
    const vz::WorkerPool workers;
    const QStringList wanted = application.arguments().mid(1);

    for (const auto* figure : vz::bench::Figure::all()) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1StringView(figure->name)))
            continue;
        const auto [value, rawMedians] = figure->run();
        std::printf("%s %.2f limit %g  (%s)%s\n", figure->name, value, figure->limit, qPrintable(rawMedians),
                    value <= figure->limit ? "" : "  MISSED");
        // A finished result gets through a pipe even if a later figure aborts in qFatal.
        std::fflush(stdout);
    }
}
