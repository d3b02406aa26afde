import QtQuick
import Vadezod.Ui

// Turns for as long as it is visible.
Item {
    id: spinner

    property int size: Theme.iconSize
    property color color: Theme.primary

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Animation
    Accessible.name: Texts.get("prompt.Loading")

    Rectangle {
        anchors.centerIn: parent
        width: Math.round(spinner.size * 10 / 24) * 2
        height: width
        radius: width / 2
        color: "transparent"
        opacity: 0.2
        border.width: spinner.size / 12
        border.color: spinner.color
    }

    Icon {
        anchors.fill: parent
        text: IconText.loadingSpinner
        size: spinner.size
        color: spinner.color

        NumberAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
