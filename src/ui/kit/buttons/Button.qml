import QtQuick
import QtQuick.Templates as T
import Vadezod.Ui

// The flat button: a label, with a glyph before it if one is given. It is never narrower than it is tall.
// A solid or hollow button sets its label in capitals, as dialogs do: give the text as the bundle has it.
T.Button {
    id: button

    enum Variant { Solid, Hollow, Plain }

    property int variant: Button.Solid
    // Whether the label is set in capitals: a solid or hollow action is, a row or tile that is drawn as a button is not.
    property bool capitals: variant !== Button.Plain
    // The fill of a solid button; the outline and the label of the others.
    property color color: Theme.primaryText
    property color labelColor: variant === Button.Solid ? Theme.inverseText : color
    property int labelAlignment: Text.AlignHCenter
    property bool labelVisible: text !== ""
    property string glyph
    property int glyphSize: Theme.iconSizeSmall
    property real radius: Theme.radius
    property real topLeftRadius: radius
    property real topRightRadius: radius
    property real bottomLeftRadius: radius
    property real bottomRightRadius: radius
    // Whether a wash of the label's colour shows that the button is pressed.
    property bool washed: down || visualFocus
    property real borderThickness: variant === Button.Hollow ? 2 : 0

    implicitWidth: Math.max(implicitHeight, Math.ceil(implicitContentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, Math.ceil(implicitContentHeight) + topPadding + bottomPadding)
    horizontalPadding: Theme.space
    verticalPadding: Theme.spaceSmall
    spacing: 5
    focusPolicy: Qt.TabFocus
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontBody
    font.bold: true
    font.capitalization: capitals ? Font.AllUppercase : Font.MixedCase

    contentItem: Item {
        id: content

        readonly property real glyphWidth: button.glyph === "" ? 0 : button.glyphSize + (button.labelVisible ? button.spacing : 0)

        opacity: button.enabled || button.variant === Button.Solid ? 1 : Theme.disabledOpacity
        implicitWidth: glyphWidth + (button.labelVisible ? label.implicitWidth : 0)
        implicitHeight: Math.max(button.glyphSize, label.implicitHeight)

        Icon {
            id: glyphIcon
            x: button.labelAlignment === Text.AlignLeft ? 0 : Math.max(0, Math.round((content.width - content.implicitWidth) / 2))
            height: content.height
            text: button.glyph
            size: button.glyphSize
            color: button.labelColor
        }

        Label {
            id: label
            x: glyphIcon.x + content.glyphWidth
            width: content.width - x
            height: content.height
            verticalAlignment: Text.AlignVCenter
            visible: button.labelVisible
            text: button.text
            font: button.font
            // A label too long for its button, as in some translations, gets a little smaller before it loses its end.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.min(button.font.pixelSize, Theme.fontSmall)
            color: button.labelColor
            Accessible.ignored: true
        }
    }

    background: RoundedBox {
        readonly property color fill: button.variant === Button.Solid ? button.color : "transparent"
        readonly property color wash: Qt.alpha(button.labelColor, 0.18)

        opacity: button.enabled ? 1 : Theme.disabledOpacity
        radii: [button.topLeftRadius, button.topRightRadius, button.bottomLeftRadius, button.bottomRightRadius]
        color: !button.washed ? fill : button.variant === Button.Solid ? Qt.tint(fill, wash) : wash
        borderThickness: button.borderThickness
        borderColor: button.color
    }
}
