pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui

// A wheel. It paints only its rows; put it in a SpinnerListContainer for the selection band.
VZSpinnerListBase {
    id: wheel

    readonly property int rowsAbove: Math.ceil(height / 2 / rowHeight)
    readonly property int count: labels.length

    implicitWidth: 30
    implicitHeight: 5 * rowHeight
    clip: true
    Accessible.role: Accessible.SpinBox
    Accessible.name: labels[selectedIndex] ?? ""

    Repeater {
        model: wheel.visible ? 2 * wheel.rowsAbove + 1 : 0

        MiddleTruncatingLabel {
            required property int index
            readonly property int row: Math.round(wheel.position) + index - wheel.rowsAbove
            readonly property real offset: row - wheel.position

            x: Theme.spaceTiny
            y: Math.round((wheel.height - height) / 2 + offset * height)
            width: wheel.width - 2 * x
            height: wheel.rowHeight
            horizontalAlignment: Text.AlignHCenter
            text: wheel.labels[wheel.wraps ? (row % wheel.count + wheel.count) % wheel.count : row] ?? ""
            color: index === wheel.rowsAbove ? Theme.primaryText : Theme.text
            font.bold: index === wheel.rowsAbove
            opacity: Math.max(0, 1 - Math.pow(2 * offset * height / wheel.height, 2))
        }
    }
}
