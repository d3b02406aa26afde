/*
 * Prepares one process for all tests: a window system without a screen, fixed locale and time
 * zone, and warnings that count as failures.
 */
#include "platform/Workers.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // These types are only printed; warnings and critical messages fail the running test.
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        std::cerr << qPrintable(message) << std::endl;
    else
        ADD_FAILURE_AT(context.file ? context.file : "Qt", context.line) << "Warning: " << qPrintable(message);
}

} // namespace

int main(int argc, char** argv)
{
    // The environment has to be set before QGuiApplication is made, which reads the platform from
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("TZ", "EST5EDT,M3.2.0,M11.1.0"); // Not UTC, so that mixing up local time and UTC shows.
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    const vz::WorkerPool workers;
    qInstallMessageHandler(failOnWarning);
    return RUN_ALL_TESTS();
}
