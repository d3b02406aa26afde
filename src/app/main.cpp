#include "app/Application.h"
#include "platform/Literals.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DataFolderClaim.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/QuitSignals.h"
#include "platform/device/Clock.h"
#include "platform/storage/SystemKeychain.h"
#include "shell/camera/Camera.h"
#include "shell/pictures/FilePicker.h"

#include <QGuiApplication>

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
    const auto camera = Camera::create(options.cameraPath);
    FileDialogPicker filePicker(options.cameraPath);
    Application application(systemKeychain(options.dataFolder));

    app().showSplash();
    app().start(dataFolder.fault());
    dataFolder.deliverLinks({&device, &Device::invoked});
    quitOnSignals();
    return QGuiApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(u"vadezod"_s);
    QCoreApplication::setApplicationVersion(Settings::appVersion());

    const auto options = readOptions(argc, argv);
    if (const auto* exit = std::get_if<EarlyExit>(&options))
        return exit->report();

    const QGuiApplication application(argc, argv);
    return run(std::get<LaunchOptions>(options));
}
