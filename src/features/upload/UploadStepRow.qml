import QtQuick
import QtQuick.Layouts
import Vadezod.Ui
import Vadezod.Upload

RowLayout {
    id: row

    property alias text: label.text
    property int status

    visible: status !== UploadSteps.Waiting
    spacing: Theme.spaceMedium

    BusySpinner { visible: row.status === UploadSteps.Running }

    Icon {
        visible: row.status !== UploadSteps.Running
        text: row.status === UploadSteps.Failed ? IconText.closeCircle : IconText.checkbox
        color: row.status === UploadSteps.Failed ? Theme.danger : Theme.success
    }

    Label {
        id: label
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
}
