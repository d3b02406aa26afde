#include "platform/Literals.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DataFolderClaim.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/device/Clock.h"
#include "platform/http/HttpClient.h"
#include "platform/storage/PersistenceStore.h"
#include "platform/storage/ProtectedStorage.h"
#include "platform/storage/SystemKeychain.h"

#include <QGuiApplication>
#include <QQuickWindow>

using namespace vz;

namespace {

std::variant<LaunchOptions, EarlyExit> readOptions(int argc, char** argv)
{
    const QCoreApplication withoutDisplay(argc, argv);
    return parseCommandLine(QCoreApplication::arguments(), Settings::builtIn());
}

int run(const LaunchOptions& options)
{
    Settings::setCurrent(options.settings);
    DataFolderClaim dataFolder(options.dataFolder);
    if (const auto exit = dataFolder.claim(options.invokeUrl))
        return exit->report();

    SystemClock clock;
    DesktopDevice device(options);
    ProtectedStorage protectedStorage(options.dataFolder, systemKeychain(options.dataFolder));
    PersistenceStore persistence(options.dataFolder);
    HttpClient http;

    QQuickWindow window;
    window.setTitle(u"Vadezod"_s);
    window.resize(options.screenSize);
    window.show();

    dataFolder.deliverLinks({&device, &Device::invoked});
    quitOnSignals();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(u"vadezod"_s);
    QCoreApplication::setApplicationVersion(QStringLiteral(VZ_VERSION));

    const auto options = readOptions(argc, argv);
    if (const auto* exit = std::get_if<EarlyExit>(&options))
        return exit->report();

    const QGuiApplication application(argc, argv);
    return run(std::get<LaunchOptions>(options));
}
