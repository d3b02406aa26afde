import QtQuick
import Vadezod.Ui

LoadingDialogBase {
    id: dialog

    objectName: "loadingDialog"
    panel: window
    modal: false
    backKey: PopUp.PassOn
    openDuration: 0
    closeDuration: 0

    Rectangle {
        anchors.fill: parent
        visible: dialog.revealed
        opacity: dialog.revealed ? 1 : 0
        color: Theme.scrim

        Behavior on opacity { NumberAnimation { duration: 100 } }

        Rectangle {
            id: window
            anchors.centerIn: parent
            width: Math.min(Math.max(180, Math.ceil(label.implicitWidth)), parent.width - 2 * Theme.spaceLarge, Theme.readingWidth)
            height: label.y + label.height
            radius: Theme.radiusLarge
            color: Theme.surface

            BusySpinner {
                id: spinner
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.spaceLarge
                size: Theme.iconSizeLarge
            }

            Label {
                id: label
                objectName: "loadingLabel"
                anchors.top: spinner.bottom
                width: parent.width
                padding: Theme.spaceLarge
                topPadding: Theme.space
                text: dialog.message
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
