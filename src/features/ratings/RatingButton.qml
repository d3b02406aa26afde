import QtQuick
import QtQuick.Templates as T
import Vadezod.Ratings
import Vadezod.Ui

// One rating as a chip. A tap only emits `clicked`: its owner binds `selected`.
T.AbstractButton {
    id: chip

    property string label
    property string colorHexString: "000000"
    property bool selected
    // False for a chip that only shows a rating, and lets taps through.
    property bool selectable: true
    property alias stripVisible: strip.visible
    readonly property color fillColor: RatingLook.fillColor(colorHexString)

    implicitWidth: 30
    implicitHeight: 30
    horizontalPadding: 2
    enabled: selectable
    focusPolicy: Qt.TabFocus
    scale: down ? 0.94 : 1
    text: label
    Accessible.role: selectable ? Accessible.Button : Accessible.StaticText
    Accessible.checkable: selectable
    Accessible.checked: selected

    contentItem: Label {
        text: chip.label
        color: chip.selected ? RatingLook.textColorOn(chip.colorHexString) : Theme.secondaryText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 9
        font.bold: true
        Accessible.ignored: true
    }

    background: Rectangle {
        radius: 6
        color: chip.selected ? chip.fillColor : "transparent"
        border.width: chip.visualFocus ? 2 : chip.selected ? 0 : 1
        border.color: chip.visualFocus ? Theme.primary : Theme.border

        // The lower edge of a rounded rectangle, since a rectangle has one radius for all its corners.
        Item {
            id: strip
            y: parent.height - height
            width: parent.width
            height: chip.selected ? 0 : 6
            clip: true

            Rectangle { y: -6; width: parent.width; height: 12; radius: 6; color: chip.fillColor }
        }
    }
}
