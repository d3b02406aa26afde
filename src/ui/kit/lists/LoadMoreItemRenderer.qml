import QtQuick
import Vadezod.Ui

// The last row of a paged list: its `text`, or a spinner while the next page is `loading`.
CardItemRenderer {
    id: row

    property bool loading

    plainHorizontalPadding: Theme.spaceMedium
    plainVerticalPadding: 0

    contentItem: Item {
        implicitHeight: row.inCard ? label.implicitHeight : 50

        Label {
            id: label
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
