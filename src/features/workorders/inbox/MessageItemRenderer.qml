import QtQuick
import Vadezod.Ui

// One work order: a marker, the subject with the date beside it, and the location below both.
ItemRenderer {
    id: row

    required property string messageID
    required property string title
    required property string location
    required property string date
    required property string marker
    required property bool overDue

    objectName: "messageRow"
    text: title
    horizontalPadding: 10
    verticalPadding: 15
    spacing: 6
    Accessible.description: location + ", " + date + (overDue ? ", " + Texts.get("air.prompt.Overdue") : "")

    contentItem: Item {
        implicitHeight: locationLabel.y + locationLabel.implicitHeight

        Icon {
            id: markerIcon
            objectName: "marker"
            width: size
            height: parent.height
            size: 10
            visible: row.marker !== ""
            text: IconText.messageMarker
            color: Theme.messageMarkers[row.marker] ?? "transparent"
        }

        Label {
            id: titleLabel
            x: markerIcon.width + row.spacing
            width: dateLabel.x - row.spacing - x
            text: row.title
            color: row.overDue ? Theme.overdue : Theme.text
            maximumLineCount: 1
            font.bold: true
        }

        Label {
            id: dateLabel
            anchors.right: parent.right
            anchors.baseline: titleLabel.baseline
            text: row.date
            color: row.overDue ? Theme.overdue : Theme.secondaryText
            font.pixelSize: Theme.fontSmall
        }

        Label {
            id: locationLabel
            x: titleLabel.x
            y: titleLabel.height + 8
            width: parent.width - x
            text: row.location
            color: Theme.secondaryText
            maximumLineCount: 1
            font.pixelSize: Theme.fontSmall
        }
    }
}
