import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

T.Button {
    id: shutter

    implicitWidth: 72
    implicitHeight: 72
    text: Texts.get("air.camera.Shutter")
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        radius: width / 2
        color: "transparent"
        border.width: 4
        border.color: shutter.visualFocus ? Theme.primary : Theme.inverseText

        Rectangle {
            anchors.fill: parent
            anchors.margins: shutter.down ? 11 : 8
            radius: width / 2
            color: Theme.inverseText
        }
    }
}
