import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// One of the equally wide buttons below a work order.
ButtonWithIconLabel {
    vertical: true
    iconSize: Theme.iconSize
    labelColor: Theme.primaryText
    horizontalPadding: 2
    verticalPadding: 6
    radius: 0
    font.pixelSize: Theme.fontSmall
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
}
