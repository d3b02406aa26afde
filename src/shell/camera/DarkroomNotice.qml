import QtQuick
import Vadezod.Ui

// Says why a dark screen shows no picture.
Column {
    id: notice

    property string title
    property string hint

    width: Math.min(parent.width - 2 * Theme.spaceLarge, 320)
    spacing: Theme.spaceMedium

    Icon {
        width: parent.width
        text: IconText.camera
        size: Theme.iconSizeLarge
        color: Theme.disabledText
    }

    Label {
        width: parent.width
        text: notice.title
        color: Theme.inverseText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    Label {
        width: parent.width
        text: notice.hint
        color: Theme.border
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }
}
