#pragma once

#include "app/Application.h"
#include "shell/Routes.h"
#include "support/app/ScriptedMedia.h"
#include "support/server/RunningServer.h"
#include "support/ui/TestWindow.h"

#include <optional>

namespace vz::test {

namespace demo = dev::demo;

/// `dev::demoWorld` or `dev::largeWorld`. It is built late, since its dates go by the clock.
using DataSet = dev::World (*)(const QString& password);

/// The whole application, started on a device, with a development server of its own and a driver for its window.
class RunningApp : public ScriptedMedia {
public:
    RunningApp(FakeDevice& device, ManualClock& clock, FormFactor formFactor, DataSet dataSet = dev::demoWorld);

    /// Through the login screen. Returns on the home view, whose own calls may still be under way.
    void signIn(const demo::User& user);
    /// Stores the signed-in user's locations and their templates as a download would, without a call or a screen.
    void storeLocations();
    /// Makes the location current, storing it if need be, and with it a new inspection. Shows no screen.
    Ref<Inspection> startInspection(const demo::Named& location);

    // The same ways through the screens of the locations, on any form factor.
    /// Returns on the list of locations, with the download stored.
    void signInWithLocations(const demo::User& user = demo::field);
    void waitForDownload();
    /// From the list to the location's detail.
    void openLocation(const demo::Named& location);
    /// From the list to the first screen of a new inspection.
    Ref<Inspection> startInspectionAt(const demo::Named& location);

    /// Pushes a screen onto the main navigator.
    void open(Destination destination);
    template <typename Data>
    void waitForScreen(Route<Data> route)
    {
        ui.waitUntil([route] { return app().isShowing(route); });
    }
    /// Returns once the queued writes and their handlers have run.
    void waitForWrites();

    /// Quits in order and starts again on the same data folder; `whileStopped` runs in between.
    void restart(const std::function<void()>& whileStopped = {});
    /// The same, but the application is not told that it ends.
    void killAndRestart(const std::function<void()>& whileStopped = {});
    void goOffline();
    void goOnline();

    RunningServer server;
    UiDriver ui;

private:
    void start();

    FakeDevice& m_device;
    std::optional<Application> m_application;
};

} // namespace vz::test
