/*
 * Takes one picture of all the selection and date rows together, then one more for each of four
 * rows as it is tapped.
 */
#include "screenshots/Scene.h"

namespace vz::test {
namespace {

const Scene pickers(u"Pickers"_s, [](Studio& studio) {
    TestWindow ui(studio.device, studio.clock, studio.formFactor);
    // Rows are tapped by their title. The first list has none, so it carries an objectName
    // instead. The column is as wide as its parent up to 480: a parent of 390 gives 390, one of
    // 800 gives 480. Month 2 of the due date is March, as JavaScript counts from 0.
    ui.load(uR"(
        readonly property var floors: ["None", "Ground floor", "Harbour Street Medical Centre, east wing, second floor",
                                       "Roof terrace", "Car park"]
        actionBar: ActionBar { title: "Pickers" }
        Rectangle { anchors.fill: column }
        ColumnLayout {
            id: column; width: Math.min(parent.width, 480); spacing: 0
            SelectionList { objectName: "plain"; dataProvider: view.floors; selectedIndex: 2 }
            SelectionList {
                title: "Sublocation"; icon: IconText.building; useSubtitle: true; confirmSelection: true
                dataProvider: view.floors; selectedIndex: 1
            }
            SelectionList { icon: IconText.plan }
            DatePickerButton { title: "Start date"; icon: IconText.clockOutline }
            DatePickerButton {
                title: "Due date"; icon: IconText.clock; displayMode: "dateAndTime"
                selectedDate: new Date(2026, 2, 20, 14, 30)
            }
            FilterButton { title: "Area"; icon: IconText.location; dataProvider: view.floors; selectedIndex: 2 }
        }
    )"_s);
    studio.shoot(ui);
    // Pairs the row to tap with the name of its picture, so a renamed title has to change here as
    // well.
    for (const auto& [row, state] : {std::pair("plain", u"list"_s),
                                     {"Sublocation", u"confirm"_s},
                                     {"Start date", u"date"_s},
                                     {"Due date", u"time"_s}}) {
        ui.tap(row);
        studio.shoot(ui, state);
    }
});

} // namespace
} // namespace vz::test
