import QtQuick
import Vadezod.Ui

// One line that gives up its middle when it does not fit. `text` stays the full text.
Item {
    id: root

    property string text
    property alias font: label.font
    property alias color: label.color
    property alias horizontalAlignment: label.horizontalAlignment
    readonly property bool isTruncated: label.text !== text
    // Measured once for the text and font, not again at each width that the row passes through as it is laid out.
    readonly property real textWidth: MiddleTruncation.widthOf(text, font)

    implicitWidth: Math.ceil(textWidth)
    implicitHeight: label.implicitHeight

    Label {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        text: MiddleTruncation.cut(root.text, font, root.width, root.textWidth)
        elide: Text.ElideNone
        maximumLineCount: 1
        Accessible.name: root.text
    }
}
