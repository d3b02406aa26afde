// Linked beside the application's own main(). It signs in if need be, and reports the first frame that shows the
// locations with no download under way. The sign-in and its download are the work whose own memory it reports.

#include "Report.h"
#include "features/locations/list/ServiceLocationListView.h"
#include "platform/Digest.h"
#include "shell/DERurederar.h"
#include "shell/Routes.h"

namespace vz::bench {
namespace {

bool showsLocations()
{
    auto* list = qobject_cast<ServiceLocationListView*>(app().navigator().activeView());
    return list && !list->isFetchingSLs() && list->serviceLocations()->rows()->count() > 0;
}

void watchFrames()
{
    auto* watcher = new QObject(&app());
    QObject::connect(&app().stage(), &Stage::frameSwapped, watcher, [watcher, hasSignedIn = false]() mutable {
        if (app().isShowing(routes::logIn) && !std::exchange(hasSignedIn, true)) {
            residentBeforeWork() = statusKiB("VmRSS:").toDouble();
            app().login(qEnvironmentVariable("PROBE_USER"), md5Hex(qEnvironmentVariable("PROBE_PASSWORD")));
        } else if (showsLocations()) {
            app().stage().disconnect(watcher);
            reportReady();
        }
    });
}

// The application object exists once the event loop runs. What main() makes to read its options never runs one.
void install()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), watchFrames, Qt::QueuedConnection);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)

} // namespace vz::bench
