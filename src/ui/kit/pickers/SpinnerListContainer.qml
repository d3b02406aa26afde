import QtQuick
import Vadezod.Ui

// Holds wheels, and marks the band in which they select with two hairlines.
Item {
    id: container

    readonly property int bandHeight: 38
    property color viewIndicatorColor: Theme.spinnerBand

    implicitWidth: 30
    implicitHeight: 5 * bandHeight

    Rectangle {
        id: upperLine
        x: 1
        y: Math.round((container.height - container.bandHeight) / 2)
        width: container.width - 2
        height: 1
        color: container.viewIndicatorColor
    }

    Rectangle {
        x: 1
        y: upperLine.y + container.bandHeight
        width: upperLine.width
        height: 1
        color: container.viewIndicatorColor
    }
}
