import QtQuick
import Vadezod.Ui

// What a report's row shows on either device: a title, a message of any number of lines under it, and a last glyph.
Item {
    id: content

    property alias title: titleLabel.text
    property alias message: messageLabel.text
    property alias glyph: icon.text
    property alias icon: icon
    readonly property int gap: 10

    implicitHeight: lines.implicitHeight

    Column {
        id: lines
        width: icon.text === "" ? content.width : icon.x - content.gap
        spacing: content.gap

        Label {
            id: titleLabel
            objectName: "labelDisplay"
            width: parent.width
            font.bold: true
        }

        Label {
            id: messageLabel
            objectName: "messageDisplay"
            width: parent.width
            visible: text !== ""
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            elide: Text.ElideNone
        }
    }

    Icon {
        id: icon
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
    }
}
