import QtQuick
import Vadezod.Ui

// Open it with the control it should point at. What it declares fills the body.
CalloutBase {
    id: callout

    default property alias content: body.data
    property real bodyWidth: 320
    property real bodyHeight: 350
    property alias color: body.color

    bodySize: Qt.size(bodyWidth, bodyHeight)
    panel: body
    closesOnPressOutside: true
    opacity: progress

    Rectangle {
        anchors.fill: parent
        color: Theme.lightScrim
    }

    Shadow { z: 0; anchors.fill: body }

    // The half of a square, standing on its corner and stretched along the edge, that the body leaves uncovered.
    Item {
        x: callout.arrowBase.x
        y: callout.arrowBase.y
        transform: [
            Scale { xScale: callout.arrowSize.width / (2 * callout.arrowSize.height) },
            Rotation { angle: callout.side === CalloutBase.After || callout.side === CalloutBase.Before ? 90 : 0 }
        ]

        Rectangle {
            x: -width / 2
            y: -height / 2
            width: callout.arrowSize.height * Math.SQRT2
            height: width
            rotation: 45
            antialiasing: true
            color: body.color
        }
    }

    Rectangle {
        id: body
        x: callout.bodyRect.x
        y: callout.bodyRect.y
        width: callout.bodyRect.width
        height: callout.bodyRect.height
        radius: 2
        color: Theme.surface
        clip: true
    }
}
