import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A full-width button that leads somewhere: the label on the left, the arrow on the right.
Button {
    id: button
    capitals: false

    color: Theme.surface
    labelColor: enabled ? Theme.text : Theme.disabledText
    labelAlignment: Text.AlignLeft
    radius: 0
    horizontalPadding: 10
    verticalPadding: 10
    rightPadding: 10 + arrow.width
    font.bold: false
    Layout.fillWidth: true

    Icon {
        id: arrow
        x: button.width - 10 - width
        height: button.height
        text: IconText.disclosure
        opacity: button.enabled ? 1 : Theme.disabledOpacity
    }
}
