#include "platform/desktop/QuitSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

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
    action.sa_handler = [](int) { ::eventfd_write(signalled, 1); };
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
}

} // namespace vz
