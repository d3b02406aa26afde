import QtQuick
import QtQuick.Layouts
import Vadezod.Shell
import Vadezod.Ui
import Vadezod.Upload

UploadPanel {
    id: panel

    required property InspectionUploadView view
    readonly property bool isPending: view.outcome === InspectionUploadView.Pending
    readonly property bool isComplete: view.outcome === InspectionUploadView.Complete
    readonly property bool isRefused: view.outcome === InspectionUploadView.Refused
    readonly property bool isOver: isComplete || view.outcome === InspectionUploadView.Error

    Rectangle {
        implicitWidth: 2 * Theme.iconSizeLarge
        implicitHeight: implicitWidth
        radius: width / 2
        color: panel.isPending ? Theme.primaryTint : panel.isComplete ? Theme.successTint : Theme.dangerTint
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: Theme.spaceSmall

        Icon {
            anchors.centerIn: parent
            size: Theme.iconSizeLarge
            text: panel.isPending ? IconText.cloudUpload : panel.isComplete ? IconText.checkmark : IconText.alert
            color: panel.isPending ? Theme.primary : panel.isComplete ? Theme.success : Theme.danger
        }
    }

    Label {
        objectName: "progressTitle"
        visible: panel.isPending || panel.isComplete
        text: panel.isComplete ? Texts.upper("prompt.Complete") : Texts.upper("air.prompt.Uploading") + "..."
        font.pixelSize: Theme.fontTitle
        font.bold: true
        Layout.alignment: Qt.AlignHCenter
    }

    Label {
        objectName: "errorLabel"
        visible: text !== ""
        text: panel.view.errorText
        wrapMode: Text.Wrap
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
    }

    ShadowContainer {
        padding: Theme.space
        spacing: Theme.space
        Layout.fillWidth: true
        Layout.topMargin: Theme.spaceSmall
        Layout.bottomMargin: Theme.spaceSmall

        UploadStepRow {
            objectName: "recordRow"
            text: Texts.get("air.prompt.UploadStepRecord")
            status: panel.view.steps.record
        }

        UploadStepRow {
            objectName: "picturesRow"
            text: Texts.get("air.prompt.UploadStepPictures")
            status: panel.view.steps.pictures
        }

        UploadStepRow {
            objectName: "queueRow"
            text: Texts.get("air.prompt.UploadStepQueue")
            status: panel.view.steps.queue
        }
    }

    Button {
        objectName: "locationButton"
        visible: panel.isOver
        text: Texts.get("air.prompt.BackToLocation")
        Layout.fillWidth: true
        onClicked: panel.view.goToLocation()
    }

    Button {
        objectName: "completionHomeButton"
        visible: panel.isOver
        variant: Button.Hollow
        text: Texts.get("air.prompt.Home")
        Layout.fillWidth: true
        onClicked: App.leaveForHomeView()
    }

    Button {
        objectName: "saveLocallyButton"
        visible: panel.isRefused
        text: Texts.get("air.prompt.KeepOnDevice")
        Layout.fillWidth: true
        onClicked: panel.view.saveLocally()
    }

    Button {
        objectName: "discardButton"
        visible: panel.isRefused
        variant: Button.Hollow
        color: Theme.danger
        text: Texts.get("air.prompt.Discard")
        Layout.fillWidth: true
        onClicked: panel.view.discard()
    }

    Button {
        objectName: "returnButton"
        visible: panel.view.outcome === InspectionUploadView.NotStored
        text: Texts.get("air.prompt.BackToInspection")
        Layout.fillWidth: true
        onClicked: panel.view.goBack()
    }
}
