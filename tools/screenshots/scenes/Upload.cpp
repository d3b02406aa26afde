#include "devserver/Paths.h"
#include "screenshots/Scene.h"

namespace vz::test {
namespace {

using dev::Mishap;

const AppScene upload(u"InspectionUploadView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    running.signIn(demo::field);
    const auto finishInspection = [&] {
        ui.advance(1s);
        running.startInspection(demo::birchStreet);
        app().gotoHomeView();
        running.open(routes::inspectionUpload());
    };

    finishInspection();
    studio.shoot(ui);
    ui.tap("partialButton");
    ui.waitUntil([] { return !AppData::getInstance().currentInspection(); });
    running.waitForWrites();
    ui.advance(1s);
    studio.shoot(ui, u"running"_s);
    ui.advance(2s);
    studio.shoot(ui, u"complete"_s);

    const std::pair<QString, Mishap> endings[] = {
        {u"failed"_s, {.kind = Mishap::HttpError}},
        {u"refused"_s, {.kind = Mishap::Substitute, .result = u"<FAILURE/>"_s}},
    };
    for (const auto& [state, mishap] : endings) {
        running.server.arrange(dev::paths::inspectionRecord, mishap);
        finishInspection();
        ui.tap("partialButton");
        ui.waitFor("errorLabel");
        studio.shoot(ui, state);
    }
});

} // namespace
} // namespace vz::test
