/*
 * Photographs uploads by two paths: straight after an inspection, and from the list of saved ones.
 * Both arrange the server's reply before the tap that sends the request, which makes failures and
 * the in-progress state repeatable.
 */
#include "devserver/Paths.h"
#include "model/inspection/Inspection.h"
#include "screenshots/Scene.h"
#include "store/InspectionDAO.h"

namespace vz::test {
namespace {

using dev::Mishap;

const AppScene upload(u"InspectionUploadView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    running.signIn(demo::field);
    // Run before every upload, because a finished one leaves no current inspection to send again.
    const auto finishInspection = [&] {
        ui.advance(1s);
        running.startInspection(demo::birchStreet);
        app().gotoHomeView();
        running.open(routes::inspectionUpload());
    };

    finishInspection();
    studio.shoot(ui);
    ui.tap("partialButton");
    // The upload runs on after the tap, so the scene waits for the inspection to be let go and
    // then for pending writes before it moves the clock.
    ui.waitUntil([] { return !AppData::getInstance().currentInspection(); });
    running.waitForWrites();
    ui.advance(1s);
    studio.shoot(ui, u"running"_s);
    ui.advance(2s);
    studio.shoot(ui, u"complete"_s);

    // One ending fails at the HTTP level; the other gets a reply whose body reports failure, so
    // both error paths are shown.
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

const AppScene queue(u"InspectionUploadDialog"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    running.signInWithLocations();
    const auto inspection = running.startInspection(demo::quarryRoad);
    // The completion date is set before saving so that the stored record includes it.
    inspection->setCompletedDate(studio.clock.now());
    std::ignore = InspectionDAO().saveInspection(inspection, true);
    ui.tap("savedBtn");

    running.server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::HttpError});
    ui.tap("uploadButton");
    ui.waitFor("okButton");
    studio.shoot(ui, u"failed"_s);
    ui.tap("okButton");

    running.server.arrange(dev::paths::inspectionRecord, {.kind = Mishap::Hold});
    ui.tap("uploadButton");
    // The picture is taken only once the server holds a request, which keeps the upload in
    // progress until release() lets it finish.
    ui.waitUntil([&] { return running.server.heldCount() > 0; });
    studio.shoot(ui);
    running.server.release();
    ui.waitFor("okButton");
    studio.shoot(ui, u"complete"_s);
});

} // namespace
} // namespace vz::test
