import QtQuick
import Vadezod.Ratings
import Vadezod.Reports
import Vadezod.Ui

// The name/value row with a `picture` to tap in place of its value, and a stripe in a rating's `color`.
NameValueListFormItemRenderer {
    id: row

    property string picture
    property string color
    readonly property int maxPictureSize: 150

    signal clicked

    height: Math.max(implicitHeight, picture === "" ? 0 : thumbnail.height + 2 * padding)
    pressed: tapArea.pressed
    valueLabel.visible: picture === ""

    ReportPicture {
        id: thumbnail

        readonly property real fit: Math.min(1, row.maxPictureSize / Math.max(1, pictureSize.width, pictureSize.height))

        objectName: "thumbnail"
        x: Math.round((row.valueX - row.padding + row.width - width) / 2)
        y: row.padding
        width: Math.round(pictureSize.width * fit)
        height: Math.max(Math.round(pictureSize.height * fit), Theme.touchTarget - 2 * row.padding)
        visible: row.picture !== ""
        path: row.picture
        radius: Theme.radiusSmall
    }

    Rectangle {
        objectName: "stripe"
        anchors.right: parent.right
        width: 4
        height: row.height
        visible: row.color !== ""
        color: RatingLook.fillColor(row.color)
    }

    MouseArea {
        id: tapArea
        anchors.fill: parent
        visible: row.picture !== ""
        onClicked: row.clicked()
        Accessible.role: Accessible.Button
        Accessible.name: row.name
        Accessible.onPressAction: row.clicked()
    }
}
