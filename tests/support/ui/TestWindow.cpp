/*
 * Puts a stage on a fake device of a fixed size and fills it with QML written in the test. Each
 * snippet becomes a file in a temporary folder, is registered in the stage's catalog and is then
 * reached by navigation, so load() runs through defineScreen() and open().
 */
#include "support/ui/TestWindow.h"

#include <QFile>

namespace vz::test {

QSize equip(FakeDevice& device, FormFactor formFactor)
{
    device.deviceFacts.screenDpi = 160;
    const QSize tablet = formFactor == FormFactor::PortraitTablet ? QSize(768, 1024) : QSize(1024, 768);
    return device.deviceFacts.screenSize = formFactor == FormFactor::Phone ? QSize(360, 640) : tablet;
}

// equip() supplies the stage's constructor argument, so the device has its screen facts before the
// stage exists.
TestWindow::TestWindow(FakeDevice& device, ManualClock& clock, FormFactor formFactor)
    : StageHolder{Stage(equip(device, formFactor))}, UiDriver(clock)
{
    attach(ownStage);
}

View& TestWindow::load(const QString& content)
{
    const QString name = u"Loaded%1"_s.arg(++m_loadCount);
    defineScreen(name, u"View { id: view\n%1\n}"_s.arg(content));
    return open({name, {}});
}

View& TestWindow::open(Destination destination)
{
    stage().navigator().replaceAll({destination});
    settle();
    if (!stage().navigator().activeView())
        throw DriverError(u"%1 could not be created"_s.arg(destination.screen));
    return *stage().navigator().activeView();
}

void TestWindow::defineScreen(const QString& name, const QString& qml)
{
    // Each in a folder of its own, since the engine remembers what a folder held.
    const QString folder = m_folder.filePath(name);
    QDir().mkpath(folder);
    QFile file(folder + u'/' + name + ".qml"_L1);
    if (!file.open(QIODevice::WriteOnly))
        throw DriverError(file.errorString());
    // The file is flushed when it leaves scope, before open() navigates to it.
    file.write("import QtQuick; import QtQuick.Layouts; import Vadezod.Ui; " + qml.toUtf8());
    stage().catalog().add(name, QUrl::fromLocalFile(file.fileName()));
}

} // namespace vz::test
