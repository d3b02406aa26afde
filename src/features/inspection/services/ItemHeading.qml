import QtQuick
import Vadezod.Ui

// Names the service or tracking item that a screen is about.
Rectangle {
    property alias text: label.text

    width: parent.width
    height: Math.ceil(label.height) + 2 * label.y
    color: Theme.primaryTint

    Label {
        id: label
        objectName: "itemHeading"
        x: Theme.space
        y: Theme.spaceMedium
        width: parent.width - 2 * x
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 2
        color: Theme.primaryDark
        font.bold: true
        Accessible.role: Accessible.Heading
    }
}
