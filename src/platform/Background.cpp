#include "platform/Background.h"

#include "platform/Workers.h"

#include <QCoreApplication>

#include <map>

namespace vz {
namespace {

// They stay on the UI thread, so that what they hold is never released on another.
std::map<quint64, std::function<void()>> finishers;

} // namespace

void detail::runInBackground(std::function<void()> work, std::function<void()> finish)
{
    static quint64 lastTicket = 0;
    const quint64 ticket = ++lastTicket;
    finishers.emplace(ticket, std::move(finish));
    auto task = [work = std::move(work), ticket, application = qApp] {
        work();
        QMetaObject::invokeMethod(
            application, [ticket] { finishers.extract(ticket).mapped()(); }, Qt::QueuedConnection);
    };
    if (!WorkerPool::current().start(task))
        task();
}

bool isComputingInBackground()
{
    return !finishers.empty();
}

} // namespace vz
