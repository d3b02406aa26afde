import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// A slot of a row's strip. With a glyph it shows only that, and `text` is its accessible name.
T.AbstractButton {
    id: slot

    property string glyph
    // Whether something has been entered behind it.
    property bool marked
    property color color: marked ? Theme.success : Theme.stripIcon
    property bool divided: true

    height: 52
    horizontalPadding: Theme.spaceTiny
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Button
    Accessible.checked: marked

    contentItem: Label {
        text: slot.glyph || slot.text
        color: slot.color
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.family: slot.glyph ? Theme.iconFontFamily : Theme.fontFamily
        font.pixelSize: slot.glyph ? Theme.iconSize : Theme.fontSmall
        font.bold: slot.marked && !slot.glyph
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: Theme.radius
        color: slot.down || slot.visualFocus ? Theme.pressed : "transparent"

        // The mark is a shape as well, for those who cannot tell the green from the grey.
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(slot.implicitContentWidth + 2 * Theme.spaceMedium, slot.width - Theme.spaceSmall)
            height: 34
            radius: height / 2
            visible: slot.marked
            color: Theme.successTint
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.hairline
            height: Theme.iconSize
            visible: slot.divided
            color: Theme.stripDivider
        }
    }
}
