import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// A tile of a strip. Its `contentItem` holds the lines of text.
T.ItemDelegate {
    id: tile

    width: Math.max(120, 2 * height)
    height: ListView.view ? ListView.view.height : 0
    horizontalPadding: 5
    font.family: Theme.fontFamily
    font.pixelSize: 12

    background: Rectangle {
        color: tile.down ? Theme.rowPressed : Theme.surface

        Rectangle {
            x: parent.width - width
            width: Theme.hairline
            height: parent.height
            color: Theme.rowRule
        }
    }
}
