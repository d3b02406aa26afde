/*
 * Takes pictures of a work order's page, its tabs and the pages opened from them. openWorkOrder
 * gets every scene there by signing in and following a link to the work order. The plain pages are
 * declared through subPage, which turns a work order, a tab and a control into a scene.
 */
#include "devserver/data/DemoInbox.h"
#include "screenshots/Scene.h"
#include "support/ui/Pickers.h"

namespace vz::test {
namespace {

void openWorkOrder(RunningApp& running, Studio& studio, const demo::User& user, const demo::Named& workOrder)
{
    running.signIn(user);
    emit studio.device.invoked(u"derurederar://"_s + workOrder.id);
    running.ui.waitFor("entryText");
    // Lets the app finish storing what it fetched, as the offline picture of the page scene needs
    // that copy.
    running.waitForWrites();
}

const AppScene page(u"MessageDetailsView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    openWorkOrder(running, studio, demo::dispatch, demo::ceilingLeak);
    studio.shoot(ui);
    // The device refuses to open links for this one tap, so that the page has to report it. It is
    // set back right after the picture.
    studio.device.opensUrls = false;
    ui.tap("Flood test pictures.pdf");
    studio.shoot(ui, u"unopenable"_s);
    studio.device.opensUrls = true;
    ui.advance(std::chrono::seconds(3));
    ui.drag("messageDetailScroller", {0, -330});
    studio.shoot(ui, u"notes"_s);
    ui.tap("fileBtn");
    studio.shoot(ui, u"file"_s);
    ui.back();

    running.goOffline();
    // This work order was opened while online, so a stored copy exists. The one below was not
    // opened in this scene, and the page has no data to show.
    emit studio.device.invoked(u"derurederar://"_s + demo::ceilingLeak.id);
    ui.waitFor("storedCopyNotice");
    studio.shoot(ui, u"offline"_s);
    emit studio.device.invoked(u"derurederar://"_s + demo::filedGraffiti.id);
    ui.waitFor("noDataError");
    studio.shoot(ui, u"unavailable"_s);
});

const AppScene thread(u"MessageDetailMessageView"_s, [](RunningApp& running, Studio& studio) {
    openWorkOrder(running, studio, demo::client, demo::unsentRequest);
    studio.shoot(running.ui);
});

const AppScene general(u"MessageDetailGeneralView"_s, [](RunningApp& running, Studio& studio) {
    openWorkOrder(running, studio, demo::dispatch, demo::ceilingLeak);
    running.ui.tap("generalTab");
    running.ui.waitFor("WOStatus");
    studio.shoot(running.ui);
    choose(running.ui, "WOStatus", demo::workDone.name);
    studio.shoot(running.ui, u"completed"_s);
});

/// A page that a control of the work order opens.
AppScene subPage(const QString& name, const demo::Named& workOrder, const char* tab, const char* control)
{
    // The scene runs after subPage has returned. It holds workOrder by reference, so pass an
    // object that lives as long as the program, not a temporary. The tab and control pointers are
    // copied, and string literals outlive them.
    return {name, [&workOrder, tab, control](RunningApp& running, Studio& studio) {
                openWorkOrder(running, studio, demo::dispatch, workOrder);
                running.ui.tap("generalTab");
                // The general tab is visited even when another tab follows, since WOStatus shows
                // that the work order's fields have loaded.
                running.ui.waitFor("WOStatus");
                running.ui.tap(tab);
                running.ui.tap(control);
                studio.shoot(running.ui);
            }};
}

const AppScene deficiencies =
    subPage(u"MessageDetailDeficienciesView"_s, demo::inspectionFindings, "messageTab", "viewDeficienciesBtn");
const AppScene dueDate = subPage(u"MessageDueDateView"_s, demo::ceilingLeak, "generalTab", "dueDateLabel");
const AppScene places = subPage(u"MessageSublocationsView"_s, demo::ceilingLeak, "generalTab", "sublocation");

} // namespace
} // namespace vz::test
