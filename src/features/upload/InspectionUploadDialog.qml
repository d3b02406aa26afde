import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.Upload

// Opening it uploads the queue.
OkDialog {
    id: dialog

    preferredWidth: 350
    icon: upload.hasFailed ? IconText.alert : upload.hasEnded ? IconText.checkmark : IconText.cloudUpload
    title: upload.hasFailed ? Texts.get("flex.prompt.Error")
         : upload.hasEnded ? Texts.get("air.prompt.Success") : Texts.upper("air.prompt.Uploading") + "..."
    warns: upload.hasFailed
    okVisible: upload.hasEnded
    backKey: upload.hasEnded ? PopUp.Close : PopUp.Ignore

    onAboutToOpen: upload.reset()
    onOpened: upload.start()

    QueueUpload { id: upload }

    // The message stands here rather than in the dialog's own place, so that no gap is left once the spinner goes.
    BusySpinner {
        visible: !upload.hasEnded
        Layout.alignment: Qt.AlignHCenter
    }

    Label {
        objectName: "uploadMessage"
        text: upload.message
        wrapMode: Text.Wrap
        lineHeight: 1.15
        horizontalAlignment: Text.AlignHCenter
        Layout.fillWidth: true
        Layout.minimumWidth: 230
    }
}
