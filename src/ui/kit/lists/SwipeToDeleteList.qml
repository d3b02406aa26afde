import QtQuick
import Vadezod.Ui

// A list of SwipeToDeleteItemRenderer rows, of which at most one stands open.
RowList {
    id: list

    readonly property bool isScrolling: moving
    property int selectedIndex: -1

    // A row was tapped; `selectedIndex` tells which.
    signal change
    signal itemInteraction(Item row)

    function select(row: Item) {
        selectedIndex = indexAt(row.x, row.y + row.height / 2)
        change()
    }

    // Slides the open row shut, as after a deletion that was called off.
    function closeDrawers() {
        itemInteraction(null)
    }
}
