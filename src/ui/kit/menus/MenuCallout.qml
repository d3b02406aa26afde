import QtQuick
import Vadezod.Ui

// The menu of a tablet; see showMenu().
Callout {
    id: callout

    property alias buttons: actionButtons.buttons

    objectName: "menu"
    bodyWidth: Math.max(250, actionButtons.implicitWidth)
    bodyHeight: actionButtons.implicitHeight
    closeDuration: 0

    MenuButtons { id: actionButtons; anchors.fill: parent; menu: callout }
}
