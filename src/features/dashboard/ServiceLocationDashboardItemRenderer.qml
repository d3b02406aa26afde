import QtQuick
import Vadezod.Dashboard
import Vadezod.Ui

DashboardItemRenderer {
    id: tile

    required property string serviceLocationID
    required property string name

    text: name
    font.bold: true

    contentItem: Label {
        text: tile.text
        font: tile.font
        wrapMode: Text.Wrap
        maximumLineCount: 2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
