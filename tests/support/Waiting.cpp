/*
 * Drives the event loop from test code, and sends deferred deletions explicitly because
 * processEvents does not deliver them outside a running loop.
 */
#include "support/Waiting.h"

#include "platform/Literals.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace vz::test {

bool waitFor(const std::function<bool()>& condition)
{
    const QDeadlineTimer deadline(60s);
    QTimer wakeUp; // For conditions that no event announces.
    wakeUp.start(10ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Blocks until an event comes; the timer supplies one every 10 ms, so the condition and
        // the deadline are checked again even when nothing else happens.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

void processEvents()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace vz::test
