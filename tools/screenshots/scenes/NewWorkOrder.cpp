/*
 * Walks the form for a new work order from having no locations, through choosing a place and a
 * type, to a refused send and a lost connection. The steps build on one another, so their order
 * matters.
 */
#include "devserver/data/DemoInbox.h"
#include "screenshots/Scene.h"
#include "support/ui/Pickers.h"
#include "ui/theme/Texts.h"

namespace vz::test {
namespace {

const AppScene form(u"WorkOrderNewView"_s, [](RunningApp& running, Studio& studio) {
    UiDriver& ui = running.ui;
    // The form counts as ready once its send button is enabled. This is awaited after choosing a
    // location and again after choosing a type.
    const auto waitForForm = [&ui] { ui.waitUntil([&ui] { return ui.find("sendButton").isEnabled(); }); };
    running.signIn(demo::dispatch);
    running.server.arrange(u"getDownloadableServiceLocations"_s, {.kind = dev::Mishap::Substitute});
    running.open(routes::workOrderNew());
    ui.waitFor("noLocationLabel");
    studio.shoot(ui, u"no-location"_s);
    ui.back();
    ui.tap(Texts::get(u"air.prompt.Discard"_s));

    running.open(routes::workOrderNew());
    ui.waitFor("serviceLocations");
    studio.shoot(ui, u"empty"_s);

    choose(ui, "serviceLocations", demo::harborPoint.name);
    waitForForm();
    ui.tap("subSecButton");
    ui.tap(demo::groundFloor.name);
    ui.tap(demo::lobby.name);
    studio.shoot(ui, u"places"_s);
    ui.tap("doneButton");
    studio.shoot(ui);

    ui.tap(demo::repair.name);
    waitForForm();
    studio.shoot(ui, u"types"_s);

    // A refused send marks what is lacking: the texts at the top, the unanswered questions further down.
    ui.tap("sendButton");
    ui.tap("okButton");
    studio.shoot(ui, u"refused"_s);
    QQuickItem& scroller = ui.find("form");
    const auto* content = scroller.property("contentItem").value<QQuickItem*>();
    const qreal bottom = scroller.property("contentHeight").toReal() - scroller.height();
    // Scrolls to the questions, but not past the end. With a content height of 1500 and a view of
    // 800, bottom is 700, so a list at 900 gives 700.
    scroller.setProperty("contentY", std::min(ui.find("questionList").mapToItem(content, {}).y(), bottom));
    ui.settle();
    studio.shoot(ui, u"refused-questions"_s);
    // Going offline first makes the switch to an internal work order fail, which brings up the
    // retry button.
    running.goOffline();
    ui.tap("internalWO");
    ui.waitFor("retryButton");
    studio.shoot(ui, u"offline"_s);
});

} // namespace
} // namespace vz::test
