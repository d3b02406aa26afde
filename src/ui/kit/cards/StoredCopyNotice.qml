import QtQuick
import Vadezod.Ui

// A strip above what a screen shows from the device's store because the server could not be reached.
Rectangle {
    property real inset: Theme.space

    objectName: "storedCopyNotice"
    implicitHeight: label.implicitHeight
    color: Theme.warningTint

    Label {
        id: label
        x: parent.inset
        width: parent.width - 2 * x
        topPadding: 6
        bottomPadding: 6
        text: Texts.get("air.prompt.ShowingStoredCopy")
        color: Theme.warning
        wrapMode: Text.Wrap
        font.pixelSize: Theme.fontSmall
    }
}
