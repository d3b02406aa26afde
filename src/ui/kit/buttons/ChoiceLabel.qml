import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// The glyph and the label of a check box or radio button.
Item {
    id: choice

    required property T.AbstractButton control
    property alias glyph: icon.text
    property alias wrapMode: label.wrapMode

    implicitWidth: control.text === "" ? icon.width : label.x + Math.ceil(label.implicitWidth)
    implicitHeight: Math.max(Theme.touchTarget, label.implicitHeight + Theme.spaceSmall)
    opacity: control.enabled ? 1 : 0.65

    Rectangle {
        anchors.centerIn: icon
        width: 36
        height: width
        radius: width / 2
        visible: choice.control.down || choice.control.visualFocus
        color: Theme.pressed
    }

    Icon {
        id: icon
        objectName: "choiceGlyph"
        width: size
        height: choice.height
        color: choice.control.checked ? Theme.primary : Theme.secondaryText
    }

    Label {
        id: label
        x: icon.width + Math.max(5, choice.control.spacing)
        width: choice.width - x
        anchors.verticalCenter: parent.verticalCenter
        text: choice.control.text
        Accessible.ignored: true
    }
}
