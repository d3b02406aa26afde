import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// A label with an on/off switch at its end. `toggled` tells of the user's changes.
T.Switch {
    id: control

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + Theme.spaceSmall)
    spacing: Theme.spaceMedium
    opacity: enabled ? 1 : Theme.disabledOpacity
    focusPolicy: Qt.TabFocus

    contentItem: Label {
        rightPadding: track.width + control.spacing
        text: control.text
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    indicator: Rectangle {
        id: track
        x: control.width - control.rightPadding - width
        y: Math.round((control.height - height) / 2)
        width: 48
        height: 28
        radius: height / 2
        color: control.checked ? Theme.primary : Theme.disabledText
        border.width: control.visualFocus ? 2 : 0
        border.color: Theme.primaryDark

        Rectangle {
            x: y + control.visualPosition * (track.width - track.height)
            y: 3
            width: track.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.surface

            Behavior on x {
                enabled: !control.down
                NumberAnimation { duration: Theme.durationShort }
            }
        }
    }
}
