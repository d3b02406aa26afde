import QtQuick
import Vadezod.Ui

// White, grey while pressed, with rules between the rows and, if asked, above the first and below the last.
Rectangle {
    id: background

    // The delegate of a list, or the child of a Column.
    required property Item row
    property bool pressed
    property bool selected
    property bool drawTop: true
    property bool drawBottom: true

    readonly property ListView list: row.ListView.view as ListView
    readonly property real listTop: list ? list.originY + (list.headerItem ? list.headerItem.height : 0) : 0
    readonly property real listBottom: list ? list.originY + list.contentHeight - (list.footerItem ? list.footerItem.height : 0) : 0
    readonly property bool isFirstItem: row.y < listTop + 1
    readonly property bool isLastItem: list ? row.y + row.height > listBottom - 1 : row.Positioner.isLastItem

    color: pressed ? Theme.rowPressed : selected ? Theme.primaryTint : Theme.surface

    Rectangle {
        width: parent.width
        height: Theme.hairline
        visible: background.drawTop || !background.isFirstItem
        color: Theme.rowRule
    }

    // Between two rows it falls on the top rule of the next.
    Rectangle {
        y: background.isLastItem ? parent.height - height : parent.height
        width: parent.width
        height: Theme.hairline
        visible: background.drawBottom || !background.isLastItem
        color: Theme.rowRule
    }
}
