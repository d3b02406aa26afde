/*
 * Takes pictures of the login page as it opens, after a refused password, with the device
 * information and through the steps for a forgotten password.
 */
#include "screenshots/Scene.h"

namespace vz::test {
namespace {

const AppScene login(u"Login"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    studio.shoot(ui);

    ui.type("userNameInput", demo::manager.userName);
    // The line break at the end submits the login, as no button is tapped.
    ui.type("passwordInput", u"a wrong password\n"_s);
    ui.waitFor("loginErrorLabel");
    studio.shoot(ui, u"refused"_s);

    ui.tap("deviceInformationLink");
    studio.shoot(ui, u"device"_s);
    ui.back();

    ui.tap("forgotPasswordLink");
    studio.shoot(ui, u"forgot"_s);
    ui.tap("submitBtn");
    ui.waitFor("successGroup");
    studio.shoot(ui, u"sent"_s);
});

} // namespace
} // namespace vz::test
