import QtQuick
import Vadezod.Ratings
import Vadezod.Ui

// What the row of a past inspection's line shows on either device. A tracking item stands indented under its service.
Item {
    id: line

    property alias text: label.text
    property bool isTrackingItem
    property alias abbreviation: chip.label
    property alias colorHex: chip.colorHexString
    readonly property int gap: 10

    implicitHeight: Math.max(chip.height, label.implicitHeight)

    RatingButton {
        id: chip
        objectName: "ratingButton"
        x: line.isTrackingItem ? 15 : 0
        anchors.verticalCenter: parent.verticalCenter
        width: 35
        height: width
        visible: chip.label !== ""
        selected: true
        selectable: false
    }

    Label {
        id: label
        x: chip.x + chip.width + line.gap
        anchors.verticalCenter: parent.verticalCenter
        width: disclosure.x - x
        wrapMode: Text.Wrap
        maximumLineCount: 2
        font.pixelSize: Theme.fontTitle
    }

    Icon {
        id: disclosure
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: IconText.disclosure
    }
}
