import QtQuick
import Vadezod.Ui

ToastMessageBase {
    id: toast

    objectName: "toast"
    z: 1
    modal: false
    closesWithAll: false
    backKey: PopUp.PassOn
    closeDuration: Theme.duration
    opacity: progress

    Rectangle {
        readonly property bool hasArea: toast.area.width > 0 && toast.area.height > 0
        readonly property real areaX: hasArea ? toast.area.x : 0
        readonly property real areaWidth: hasArea ? toast.area.width : toast.width
        readonly property real areaBottom: hasArea ? toast.area.y + toast.area.height : toast.height

        objectName: "toastCard"
        x: Math.round(areaX + (areaWidth - width) / 2)
        y: Math.round(areaBottom - height - Theme.spaceLarge + Theme.spaceMedium * (1 - toast.progress))
        width: Math.max(200, Math.min(Math.ceil(label.implicitWidth), areaWidth - 2 * Theme.space, Theme.readingWidth))
        height: label.height
        radius: Theme.radiusLarge
        color: Theme.text

        Shadow {}

        Label {
            id: label
            objectName: "toastLabel"
            width: parent.width
            padding: Theme.space
            topPadding: Theme.spaceMedium
            bottomPadding: Theme.spaceMedium
            text: toast.message
            color: Theme.inverseText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.AlertMessage
        }
    }
}
