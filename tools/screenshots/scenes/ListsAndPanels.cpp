/*
 * Takes pictures of single interface parts in a TestWindow, with no app or server behind them.
 * Each scene builds its window from the studio's device, clock and form factor, loads a piece of
 * QML and brings it into the states to show. Texts in the QML double as the names that the driver
 * taps, so a changed label needs the same change in the calls below it.
 */
#include "screenshots/Scene.h"
#include "ui/navigation/SplitViewNavigator.h"

namespace vz::test {
namespace {

// Shared by the pull-to-refresh and the split view scenes. Nothing sets loading back to false, so
// the list stays in that state for its picture.
const QString locations = uR"(View {
    actionBar: ActionBar { title: "Locations" }
    PullToRefreshList {
        anchors.fill: parent
        model: 30
        delegate: ItemRenderer { required property int index; text: "Harbour Street " + (index + 1) }
        onRefresh: loading = true
    }
})"_s;

const Scene pullToRefresh(u"PullToRefreshList"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    ui.defineScreen(u"Locations"_s, locations);
    ui.open({u"Locations"_s, {}});
    // The finger stays down through the first two pictures, pulled by 130 and then by 220. The
    // refresh can start only when it is lifted.
    ui.press({180, 100});
    ui.moveTo({180, 230});
    studio.shoot(ui);
    ui.moveTo({180, 320});
    studio.shoot(ui, u"release"_s);
    ui.release();
    studio.shoot(ui, u"loading"_s);
});

const Scene swipeToDelete(u"SwipeToDeleteList"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    // load takes what goes inside a view, such as its actionBar, whereas defineScreen is given a
    // whole View.
    ui.load(uR"(
        actionBar: ActionBar { title: "Saved inspections" }
        SwipeToDeleteList {
            anchors.fill: parent
            model: ["Harbour Street Medical Centre, east wing", "Northgate Library", "Riverside Depot"]
            delegate: SwipeToDeleteItemRenderer {
                required property string modelData
                glyph: IconText.inspections; text: modelData; message: "Saved today at 9:41"
            }
        })"_s);
    // Moves the middle row 60 to the right, found by its text, to uncover what lies beneath.
    ui.drag("Northgate Library", {60, 0});
    studio.shoot(ui);
});

const Scene sidePanel(u"SidePanel"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    // Both panels come from one inline component and differ in title and side. Each is opened with
    // the button that was tapped, which is why the buttons have ids.
    ui.load(uR"(
        component Choices: SidePanel {
            id: panel
            actions: Button { text: "Done"; variant: Button.Plain; onClicked: panel.close() }
            RowList {
                anchors.fill: parent
                model: ["Lobby", "Kitchen", "Washrooms", "Loading dock"]
                delegate: IconItemRenderer { required property string modelData; text: modelData }
            }
        }
        actionBar: ActionBar {
            title: "Services"
            navigation: ActionButton { id: filter; glyph: IconText.filter; text: "Filter"; onClicked: filters.open(filter) }
            actions: ActionButton { id: gear; glyph: IconText.gear; text: "Settings"; onClicked: settings.open(gear) }
        }
        Choices { id: filters; title: "Filter" }
        Choices { id: settings; title: "Settings"; openFromRight: true }
    )"_s);
    ui.tap("Filter");
    studio.shoot(ui);
    // The first panel has to close before the Settings button beneath it can be tapped.
    ui.back();
    ui.tap("Settings");
    studio.shoot(ui, u"right"_s);
});

const Scene filterForm(u"FilterForm"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    // The callout is as high as the form's content plus one action bar, so it grows with the form.
    // Index 2 of the areas is Kitchen, and onChosen has to store the new index itself. JavaScript
    // counts months from 0, so month 2 is March.
    ui.load(uR"(
        actionBar: ActionBar {
            title: "Past inspections"
            actions: ActionButton { id: filter; glyph: IconText.filter; text: "Filter"; onClicked: filters.open(filter) }
        }
        SidePanel {
            id: filters
            title: "Filters"
            calloutHeight: Theme.actionBarHeight + form.contentHeight
            actions: Button { text: "Done"; variant: Button.Plain; visible: !ScreenFacts.isTablet; onClicked: filters.close() }
            FilterForm {
                id: form
                ChoiceFilter {
                    id: area
                    title: "Area"; icon: IconText.location; labels: ["Any", "Lobby", "Kitchen", "Washrooms"]
                    selectedIndex: 2; onChosen: index => selectedIndex = index
                }
                ChoiceFilter { title: "Inspected by"; icon: IconText.person; labels: ["Anyone", "Ana Ruiz", "Maria Okafor"] }
                DateFilter { title: "From"; icon: IconText.clock; selectedDate: new Date(2026, 2, 12) }
            }
        }
    )"_s);
    ui.tap("Filter");
    studio.shoot(ui);
    ui.tap("Area");
    studio.shoot(ui, u"open"_s);
    // The date picture is left out on a phone. Elsewhere the back button leads from the area's
    // choices to the form, where From can be tapped.
    if (studio.formFactor != FormFactor::Phone) {
        ui.tap("filterBackButton");
        ui.tap("From");
        studio.shoot(ui, u"date"_s);
    }
});

const Scene splitView(u"SplitViewNavigator"_s, [](Studio& studio) {
    // A phone gets no picture of the split view.
    if (studio.formFactor == FormFactor::Phone)
        return;
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    ui.defineScreen(u"Locations"_s, locations);
    ui.defineScreen(u"Detail"_s, uR"(View { actionBar: ActionBar { title: "Harbour Street 1" } })"_s);
    // load returns the root item, and the navigator is searched for below it. Both sides need a
    // screen before the first picture.
    auto* split = ui.load(u"SplitViewNavigator { anchors.fill: parent }"_s).findChild<SplitViewNavigator*>();
    split->leftNavigator().replaceAll({{u"Locations"_s, {}}});
    split->rightNavigator().replaceAll({{u"Detail"_s, {}}});
    studio.shoot(ui);
    // A tablet lying flat is turned upright first. One that is upright already skips this, and
    // both then show the left side as a pop-up.
    if (studio.formFactor == FormFactor::Tablet)
        ui.rotate();
    split->showFirstViewNavigatorInPopUp();
    studio.shoot(ui, u"portrait"_s);
});

} // namespace
} // namespace vz::test
