import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.Upload

// Opening it uploads the queue.
OkDialog {
    id: dialog

    function uploadFinishedInspections() {
        open()
    }

    preferredWidth: 350
    icon: upload.hasFailed ? IconText.alert : upload.hasEnded ? IconText.checkmark : IconText.cloudUpload
    title: upload.hasFailed ? Texts.get("flex.prompt.Error")
         : upload.hasEnded ? Texts.get("air.prompt.Success") : Texts.upper("air.prompt.Uploading") + "..."
    message: upload.message
    warns: upload.hasFailed
    okVisible: upload.hasEnded
    backKey: upload.hasEnded ? PopUp.Close : PopUp.Ignore

    onAboutToOpen: upload.reset()
    onOpened: upload.start()

    QueueUpload { id: upload }

    Item {
        visible: !upload.hasEnded
        implicitHeight: spinner.height
        Layout.fillWidth: true

        BusySpinner { id: spinner; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
