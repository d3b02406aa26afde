#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace vz::bench {

/// A field of /proc/self/status, in KiB.
inline QByteArray statusKiB(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    return words.value(words.indexOf(field) + 1);
}

/// The resident memory in KiB when the program began the work whose own cost counts; none by default.
inline double& residentBeforeWork()
{
    static double kiB = 0;
    return kiB;
}

/// Prints a line at once and idles for a second. Then it prints the peak resident memory, the resident memory at
/// idle, and how far the peak rose above the memory before the work (each in KiB, on a line of its own) and ends the
/// program.
inline void reportReady()
{
    std::puts("ready");
    std::fflush(stdout);
    QTimer::singleShot(std::chrono::seconds(1), [] {
        const QByteArray peak = statusKiB("VmHWM:");
        std::puts(peak.constData());
        std::puts(statusKiB("VmRSS:").constData());
        std::printf("%.0f\n", peak.toDouble() - residentBeforeWork());
        std::fflush(stdout);
        QCoreApplication::exit();
    });
}

} // namespace vz::bench
