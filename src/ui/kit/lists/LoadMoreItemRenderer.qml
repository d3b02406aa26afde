import QtQuick
import Vadezod.Ui

// The last row of a paged list: its `text`, or a spinner while the next page is `loading`.
ItemRenderer {
    id: row

    property bool loading

    implicitHeight: 50
    verticalPadding: 0

    contentItem: Item {
        Label {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            visible: !row.loading
            text: row.text
            color: Theme.loadMoreText
            horizontalAlignment: Text.AlignHCenter
        }

        BusySpinner {
            objectName: "busyIndicator"
            anchors.centerIn: parent
            visible: row.loading
        }
    }
}
