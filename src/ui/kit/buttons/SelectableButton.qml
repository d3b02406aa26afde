import QtQuick
import Vadezod.Ui

// A button that stays pressed: a click flips `selected` and emits `change`. With `autoExclusive`, siblings are one choice.
Button {
    id: button
    capitals: false

    property alias selected: button.checked
    // Shades the inside while it is selected.
    property bool hasShadow

    signal change

    checkable: true
    variant: selected && enabled ? Button.Solid : Button.Hollow
    borderThickness: variant === Button.Hollow ? 1 : 0
    washed: visualFocus
    onToggled: change()

    Rectangle {
        anchors.fill: parent
        visible: button.hasShadow && button.selected
        radius: button.radius
        opacity: 0.07
        gradient: Gradient {
            GradientStop { position: 0; color: "black" }
            GradientStop { position: 0.3; color: "transparent" }
            GradientStop { position: 0.8; color: "transparent" }
            GradientStop { position: 1; color: "black" }
        }
    }
}
