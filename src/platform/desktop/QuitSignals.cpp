#include "platform/desktop/QuitSignals.h"

#include "platform/Quitting.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <sys/eventfd.h>

namespace vz {

namespace {

int signalled = -1;

} // namespace

void quitOnSignals()
{
    signalled = ::eventfd(0, EFD_CLOEXEC);
    if (signalled < 0)
        return;
    auto* notifier = new QSocketNotifier(signalled, QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] { QCoreApplication::exit(); });

    struct sigaction action = {};
    // Noted at once, so that a wait for another program that keeps the event loop from the request ends too.
    action.sa_handler = [](int) {
        const int cause = errno;
        noteQuitRequest();
        ::eventfd_write(signalled, 1);
        errno = cause;
    };
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace vz
