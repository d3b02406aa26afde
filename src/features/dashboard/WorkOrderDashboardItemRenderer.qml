import QtQuick
import Vadezod.Dashboard
import Vadezod.Ui

DashboardItemRenderer {
    id: tile

    required property string messageID
    required property string title
    required property string location
    required property string marker
    required property bool overDue

    text: title
    horizontalPadding: markerBar.x + markerBar.width + 5

    contentItem: Item {
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: 1

            Label {
                width: parent.width
                text: tile.title
                color: tile.overDue ? Theme.overdue : Theme.text
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: tile.font.pixelSize
                font.bold: true
            }

            Label {
                width: parent.width
                visible: text !== ""
                text: tile.location
                color: Theme.secondaryText
                horizontalAlignment: Text.AlignHCenter
                font: tile.font
            }
        }
    }

    Rectangle {
        id: markerBar
        objectName: "marker"
        x: 1
        width: 4
        height: tile.height
        visible: tile.marker !== ""
        color: Theme.messageMarkers[tile.marker] ?? "transparent"
    }
}
