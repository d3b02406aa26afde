#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace vz::bench {

/// Prints a line at once, idles for a second, prints the peak resident memory in KiB and ends the program.
inline void reportReady()
{
    std::puts("ready");
    std::fflush(stdout);
    QTimer::singleShot(std::chrono::seconds(1), [] {
        QFile status(QStringLiteral("/proc/self/status"));
        status.open(QIODevice::ReadOnly);
        const QByteArrayList words = status.readAll().simplified().split(' ');
        std::puts(words.value(words.indexOf("VmHWM:") + 1).constData());
        QCoreApplication::exit();
    });
}

} // namespace vz::bench
