import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Vadezod.Ui

// One line of text, with a glyph before it if one is given.
T.TextField {
    id: field

    property string glyph
    property bool invalid
    property real radius: Theme.radius
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomLeftRadius: radius
    property real bottomRightRadius: radius

    implicitWidth: 240
    implicitHeight: Theme.touchTarget
    leftPadding: glyph === "" ? Theme.spaceMedium : 42
    rightPadding: Theme.spaceMedium
    verticalAlignment: TextInput.AlignVCenter
    color: enabled ? Theme.text : Theme.secondaryText
    selectionColor: Theme.primaryText
    selectedTextColor: Theme.inverseText
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    Layout.fillWidth: true
    Accessible.name: placeholderText

    background: FieldFrame {
        focused: field.activeFocus
        invalid: field.invalid
        radii: [field.topLeftRadius, field.topRightRadius, field.bottomLeftRadius, field.bottomRightRadius]
        color: field.enabled ? Theme.surface : Theme.disabledFill
    }

    Icon {
        x: Theme.spaceMedium
        height: field.height
        text: field.glyph
        size: 20
        color: field.activeFocus ? Theme.primary : Theme.secondaryText
    }

    Label {
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: field.length === 0 && field.preeditText === ""
        text: field.placeholderText
        color: Theme.secondaryText
        horizontalAlignment: field.effectiveHorizontalAlignment
        Accessible.ignored: true
    }
}
