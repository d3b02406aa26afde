pragma ComponentBehavior: Bound
import QtQuick

// A rectangle whose corners may differ, in which case it is put together from four quarters.
Item {
    id: box

    property color color: "transparent"
    property color borderColor
    property real borderThickness: 0
    // Top left, top right, bottom left, bottom right.
    property var radii: [0, 0, 0, 0]
    readonly property bool uniform: radii.every(radius => radius === radii[0])

    Repeater {
        model: box.uniform ? 1 : 4

        Item {
            id: piece

            required property int index

            x: index % 2 ? Math.round(box.width / 2) : 0
            y: index > 1 ? Math.round(box.height / 2) : 0
            width: box.uniform || index % 2 ? box.width - x : Math.round(box.width / 2)
            height: box.uniform || index > 1 ? box.height - y : Math.round(box.height / 2)
            clip: !box.uniform

            Rectangle {
                x: -piece.x
                y: -piece.y
                width: box.width
                height: box.height
                radius: box.radii[piece.index]
                color: box.color
                border.width: box.borderThickness
                border.color: box.borderColor
            }
        }
    }
}
