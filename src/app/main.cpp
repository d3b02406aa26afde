/*
 * Starts the program in two stages: the arguments and the start place are read without a display,
 * and only then is the GUI application made. run() claims the data folder or hands its link over,
 * parses the remaining options, and builds the clock, device, camera, picker and Application in
 * that order. The locals go in reverse order, so the Application is gone before what it was built
 * on.
 */
#include "app/Application.h"
#include "platform/Literals.h"
#include "platform/Workers.h"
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

QStringList argumentsOf(int argc, char** argv)
{
    // Lives only for this call, since Qt allows one application object at a time and main() makes
    // another later.
    const QCoreApplication withoutDisplay(argc, argv);
    return QCoreApplication::arguments();
}

// A later start only hands its link over, so the other options matter only to the copy that runs.
int run(const StartPlace& place, const QStringList& arguments)
{
    // Before all that gives it work, so that it is gone after them.
    WorkerPool workers;
    DataFolderClaim dataFolder(place.dataFolder);
    if (const auto exit = dataFolder.claim(place.invokeUrl))
        return exit->report();
    const auto parsed = parseCommandLine(arguments, Settings::builtIn());
    if (const auto* exit = std::get_if<EarlyExit>(&parsed))
        return exit->report();
    const auto& options = std::get<LaunchOptions>(parsed);
    // Has to come before the Application, whose constructor reads the current Settings.
    Settings::setCurrent(options.settings);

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

    const QStringList arguments = argumentsOf(argc, argv);
    const auto place = parseStartPlace(arguments);
    if (const auto* exit = std::get_if<EarlyExit>(&place))
        return exit->report();

    const QGuiApplication application(argc, argv);
    return run(std::get<StartPlace>(place), arguments);
}
