pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import Vadezod.Shell
import Vadezod.Ui

// The pictures that a stand-in camera can look at.
ListView {
    id: strip

    required property CameraOverlayBase camera

    implicitHeight: 108
    orientation: ListView.Horizontal
    spacing: Theme.spaceMedium
    leftMargin: Math.max(Theme.spaceMedium, (width - contentWidth) / 2)
    rightMargin: Theme.spaceMedium
    boundsBehavior: Flickable.StopAtBounds

    delegate: T.Button {
        id: scene

        required property url modelData
        required property int index

        width: 76
        height: strip.height
        text: strip.camera.captionOf(modelData)
        onClicked: strip.camera.lookAt(index)

        Rectangle {
            id: frame
            width: parent.width
            height: width
            radius: Theme.radiusLarge
            color: "transparent"
            border.width: scene.ListView.isCurrentItem || scene.visualFocus ? 3 : 0
            border.color: Theme.primary

            StoredPicture {
                anchors.fill: parent
                anchors.margins: 5
                file: scene.modelData
                cropped: true
                radius: Theme.radius
            }
        }

        Label {
            anchors.top: frame.bottom
            width: parent.width
            text: scene.text
            color: Theme.border
            wrapMode: Text.Wrap
            maximumLineCount: 2
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.fontTiny
            Accessible.ignored: true
        }
    }
}
