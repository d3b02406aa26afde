/*
 * Starts the application on a fake device and moves it between states: signed in, with stored
 * locations, offline or restarted. The server and the driver outlive each Application, which
 * start() builds anew and attaches the driver to. Steps that store something end in
 * waitForWrites(), so a caller can read the result at once.
 */
#include "support/app/RunningApp.h"

#include "devserver/world/Download.h"
#include "model/VZResourceManager.h"
#include "model/locations/LocationDownload.h"
#include "model/people/CurrentUser.h"
#include "store/ServiceLocationDAO.h"
#include "support/store/TestStore.h"

namespace vz::test {

RunningApp::RunningApp(FakeDevice& device, ManualClock& clock, FormFactor formFactor, DataSet dataSet)
    : server(dataSet(demo::password)), ui(clock), m_device(device)
{
    // The device has to be equipped before the application starts on it.
    equip(device, formFactor);
    start();
}

void RunningApp::signIn(const demo::User& user)
{
    ui.type("userNameInput", user.userName);
    // No login button is tapped: the newline submits the form.
    ui.type("passwordInput", demo::password + u'\n');
    // Waiting for either outcome lets a refused login fail with its own message instead of a
    // timeout.
    ui.waitUntil([] { return app().isLoggedIn() || !app().loginErrorString().isEmpty(); });
    if (!app().isLoggedIn())
        throw DriverError(u"%1 cannot sign in: %2"_s.arg(user.userName, app().loginErrorString()));
    waitForWrites();
}

void RunningApp::storeLocations()
{
    const auto user = AppData::getInstance().currentUser();
    const auto locations = server.world().locationsOf(user->divisionIDCSV().split(u','));
    ServiceLocationDAO().saveAllSLInfo(LocationDownload::fromAnswer(dev::downloadOf(server.world(), locations)),
                                       user->personID());
    waitForWrites();
}

Ref<Inspection> RunningApp::startInspection(const demo::Named& location)
{
    AppData& appData = AppData::getInstance();
    const QString personID = appData.currentUser()->personID();
    // Without a valid template time for this person the location counts as not stored, and loading
    // it below needs the stored data.
    if (!ServiceLocationDAO().getSLTemplateTime(location.id, personID).isValid())
        storeLocations();
    appData.setCurrentServiceLocation(ServiceLocationDAO().loadServiceLocation(location.id, personID));
    appData.createNewInspection();
    waitForWrites();
    return appData.currentInspection();
}

void RunningApp::open(Destination destination)
{
    app().navigator().push(std::move(destination));
    ui.settle();
}

void RunningApp::waitForWrites()
{
    TestStore::waitForWrites();
    ui.settle();
}

void RunningApp::restart(const std::function<void()>& whileStopped)
{
    // The signal goes out while the application still exists, so that it can react;
    // killAndRestart() alone leaves this out.
    emit m_device.aboutToQuit();
    killAndRestart(whileStopped);
}

void RunningApp::killAndRestart(const std::function<void()>& whileStopped)
{
    // The old application is destroyed before the callback, which can therefore change stored data
    // with no application running.
    m_application.reset();
    if (whileStopped)
        whileStopped();
    start();
}

void RunningApp::goOffline()
{
    server.stop();
    m_device.connection = ConnectionType::None;
}

void RunningApp::goOnline()
{
    if (!server.start())
        throw DriverError(server.errorString());
    m_device.connection = ConnectionType::Unmetered;
}

void RunningApp::start()
{
    VZResourceManager::updateLocale();
    m_application.emplace();
    app().start();
    ui.attach(app().stage());
}

} // namespace vz::test
