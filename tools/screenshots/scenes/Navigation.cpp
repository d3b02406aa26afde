/*
 * Takes pictures of a tabbed navigator with five tabs and of a callout opened from its action bar.
 * All the tabs show the same screen, so the pictures differ only by the callout.
 */
#include "screenshots/Scene.h"
#include "ui/navigation/TabbedViewNavigator.h"
#include "ui/theme/IconText.h"

namespace vz::test {
namespace {

const Scene navigation(u"Navigation"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    // The long title has to share the bar with a button on either side. The callout is opened with
    // the gear button, which ties it to that place.
    ui.defineScreen(u"Page"_s, uR"(View {
        actionBar: ActionBar {
            title: "Harbour Street Medical Centre, east wing"
            navigation: BackButton {}
            actions: ActionButton { id: gear; glyph: IconText.gear; text: "Settings"; onClicked: callout.open(gear) }
        }
        Logo { anchors.centerIn: parent }
        Callout { id: callout; bodyHeight: 160; Label { anchors.centerIn: parent; text: "A callout" } }
    })"_s);
    auto* tabs = ui.load(u"TabbedViewNavigator { anchors.fill: parent }"_s).findChild<TabbedViewNavigator*>();
    // The first entry spells out std::pair so that the compiler can deduce the list's type. The
    // braces after it are converted to that type.
    for (const auto& [label, glyph] : {std::pair(u"Services"_s, IconText::checkmark),
                                       {u"Questions"_s, IconText::questionMark},
                                       {u"Notes"_s, IconText::note},
                                       {u"Summary"_s, IconText::summary},
                                       {u"Sign-off"_s, IconText::signature}})
        tabs->addTab({.label = label, .icon = glyph}, {u"Page"_s, {}});
    studio.shoot(ui);
    ui.tap("Settings");
    studio.shoot(ui, u"callout"_s);
});

} // namespace
} // namespace vz::test
