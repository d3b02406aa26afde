import QtQuick
import QtQuick.Layouts
import Vadezod.Shell
import Vadezod.Ui

CameraOverlayBase {
    id: overlay

    readonly property bool failed: status === CameraOverlayBase.Failed
    readonly property bool awaitsScene: scenes.length > 0 && scene < 0

    objectName: "cameraOverlay"
    panel: body
    viewfinder: finder
    opacity: progress

    Rectangle {
        id: body
        anchors.fill: parent
        color: Theme.darkroom
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ActionBar {
            title: overlay.scanning ? Texts.get("air.camera.ScanCode") : Texts.get("air.prompt.TakePhoto")
            navigation: ActionButton {
                objectName: "cancelButton"
                text: Texts.get("flex.prompt.Cancel")
                onClicked: overlay.close()
            }
            Layout.fillWidth: true
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Viewfinder {
                id: finder
                anchors.fill: parent
                visible: !overlay.failed
                cropped: overlay.scanning
                clip: cropped
                opacity: overlay.status === CameraOverlayBase.Capturing ? 0.5 : 1
            }

            ScanTarget {
                anchors.centerIn: parent
                width: Math.min(0.78 * Math.min(parent.width, parent.height), 420)
                height: width
                visible: overlay.scanning && !overlay.failed
                sweeping: overlay.status === CameraOverlayBase.Live
            }

            BusySpinner {
                anchors.centerIn: parent
                visible: overlay.status === CameraOverlayBase.Starting && !overlay.awaitsScene
                size: Theme.iconSizeLarge
                color: Theme.inverseText
            }

            DarkroomNotice {
                objectName: "cameraFailure"
                anchors.centerIn: parent
                visible: overlay.failed
                title: Texts.get("air.camera.Unavailable")
                hint: Texts.get("air.camera.UnavailableHint")
            }
        }

        Label {
            visible: overlay.scanning && !overlay.failed
            text: overlay.awaitsScene ? Texts.get("air.camera.ChooseScene") : Texts.get("air.camera.ScanHint")
            color: Theme.inverseText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Layout.fillWidth: true
            Layout.margins: Theme.spaceLarge
        }

        SceneStrip {
            visible: count > 0
            model: overlay.scenes
            currentIndex: overlay.scene
            camera: overlay
            Layout.fillWidth: true
            Layout.topMargin: overlay.scanning ? 0 : Theme.spaceMedium
            Layout.bottomMargin: overlay.scanning ? Theme.space : 0
        }

        ShutterButton {
            objectName: "shutterButton"
            visible: !overlay.scanning && !overlay.failed
            enabled: overlay.status === CameraOverlayBase.Live
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: Theme.space
            onClicked: overlay.takePhoto()
        }
    }
}
