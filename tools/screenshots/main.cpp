/*
 * Plays the registered scenes in three form factors and ends with exit code 1 if anything was
 * reported. Scenes at namespace scope register themselves before main() runs; addSheets() adds the
 * QML sheets, and the name pattern then thins out the list. Flaws in pictures, driver errors and
 * Qt's messages all go through report().
 */
#include "platform/Workers.h"
#include "screenshots/Scene.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iostream>

using namespace vz;
using namespace vz::test;

namespace {

// Once set it stays set, so one problem fails the run while the remaining scenes still play.
bool failed = false;

void report(const QString& problem)
{
    std::cerr << qPrintable(problem) << std::endl;
    failed = true;
}

/// Each QML file under sheets/ is a view that makes a scene by itself.
void addSheets()
{
    for (const QFileInfo& sheet : QDir(QStringLiteral(VZ_SHEETS_FOLDER)).entryInfoList({u"*.qml"_s})) {
        // The constructor puts a copy into Scene::all(), so this temporary may go at once. The
        // script outlives the loop and therefore captures `sheet` by value.
        Scene(sheet.baseName(), [sheet](Studio& studio) {
            TestWindow ui(studio.device, studio.clock, studio.formFactor);
            ui.stage().catalog().add(sheet.baseName(), QUrl::fromLocalFile(sheet.filePath()));
            ui.open({sheet.baseName(), {}});
            studio.shoot(ui);
        });
    }
}

void play(const Scene& scene, const QString& language, const QDir& folder)
{
    for (const FormFactor formFactor : {FormFactor::Phone, FormFactor::Tablet, FormFactor::PortraitTablet}) {
        // A driver error ends this form factor alone, and the next one starts with a new Studio.
        try {
            Studio studio(scene.name, formFactor, language, folder);
            scene.play(studio);
            for (const QString& flaw : studio.flaws())
                report(flaw);
        } catch (const DriverError& error) {
            report(u"%1: %2"_s.arg(scene.name, QString::fromUtf8(error.what())));
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The environment must be ready before the application object exists, since Qt chooses its
    // platform plugin while constructing it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("LC_ALL", "C.UTF-8");
    // Declared before the application, so that the folder is removed after the application has
    // gone.
    const QTemporaryDir runtimeFolder;
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    const QGuiApplication application(argc, argv);
    const vz::WorkerPool workers;
    // The message type is ignored, so even a debug message fails the run.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) { report(message); });

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({u"language"_s, u"The device's language, such as es or fr_CA."_s, u"CODE"_s, u"en_US"_s});
    parser.addPositionalArgument(u"DIR"_s, u"Gets the folders phone, tablet and tablet-portrait."_s);
    parser.addPositionalArgument(u"NAME"_s, u"Only the scenes that this pattern matches."_s, u"[NAME]"_s);
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    // showHelp() exits the process with code 2, so arguments.first() below has an element.
    if (arguments.isEmpty())
        parser.showHelp(2);

    addSheets();
    const QRegularExpression filter(arguments.value(1));
    // The pattern may match anywhere in a name: "Dia" keeps Dialogs. Without a second argument it
    // is empty and keeps them all.
    std::erase_if(Scene::all(), [&](const Scene& scene) { return !scene.name.contains(filter); });
    if (Scene::all().empty())
        report(u"No scene matches %1"_s.arg(filter.pattern()));
    for (const Scene& scene : Scene::all())
        play(scene, parser.value(u"language"_s), QDir(arguments.first()));
    // Failed GoogleTest checks do not pass through report(), so they are asked for separately.
    return failed || testing::Test::HasFailure() ? 1 : 0;
}
