import QtQuick
import Vadezod.Ui

// Opens a report's filter from the action bar, and carries a dot while that hides something.
ActionButton {
    id: button

    property bool isFiltered

    objectName: "filterButton"
    glyph: IconText.filter
    text: Texts.get("air.prompt.Filters")

    Rectangle {
        x: button.width - 16
        y: 8
        width: 8
        height: width
        radius: width / 2
        visible: button.isFiltered
        color: Theme.favorite
    }
}
