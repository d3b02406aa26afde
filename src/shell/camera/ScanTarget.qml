pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Ui

// Four corners that show where to hold a code, and a line that sweeps between them.
Item {
    id: target

    property bool sweeping
    property real sweep

    Repeater {
        model: 4

        Item {
            required property int index

            anchors.fill: parent
            rotation: 90 * index

            Item {
                width: 44
                height: width
                clip: true

                Rectangle {
                    width: 2 * parent.width
                    height: width
                    radius: Theme.radiusLarge + border.width
                    color: "transparent"
                    border.width: 5
                    border.color: Theme.primary
                }
            }
        }
    }

    Rectangle {
        x: Theme.space
        y: target.sweep * target.height
        width: target.width - 2 * x
        height: 2
        visible: target.sweeping
        color: Theme.primary
    }

    SequentialAnimation on sweep {
        running: target.sweeping && target.visible
        loops: Animation.Infinite

        NumberAnimation { from: 0.1; to: 0.9; duration: 1400; easing.type: Easing.InOutSine }
        NumberAnimation { from: 0.9; to: 0.1; duration: 1400; easing.type: Easing.InOutSine }
    }
}
