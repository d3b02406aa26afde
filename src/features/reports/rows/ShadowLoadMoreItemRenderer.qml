import QtQuick
import Vadezod.Reports
import Vadezod.Ui

// The last piece of a paged list's card: its `text`, or a spinner while the next page is `loading`.
ShadowContainerLabelItemRenderer {
    id: row

    property bool loading

    contentItem: Item {
        implicitHeight: label.implicitHeight

        Label {
            id: label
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
