import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The buttons at the foot of a side panel.
Rectangle {
    default property alias buttons: line.data

    anchors.bottom: parent.bottom
    width: parent.width
    height: Theme.touchTarget + 2 * Theme.spaceMedium
    color: Theme.surface

    DividerLine {}

    RowLayout {
        id: line
        anchors.fill: parent
        anchors.margins: Theme.spaceMedium
        spacing: Theme.spaceMedium
    }
}
