import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

DatePickerButtonBase {
    id: picker

    property alias displayMode: wheels.displayMode
    property alias minStepSize: wheels.minStepSize

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    dateSpinner: wheels
    Layout.fillWidth: true

    PickerFrame {
        id: frame

        readonly property string date: picker.displayMode === "time" ? "" : Texts.mediumDate(picker.selectedDate)
        readonly property string time: picker.displayMode === "date" ? "" : Texts.shortTime(picker.selectedDate)

        picker: picker
        title: picker.title
        subtitle: `${date} ${time}`.trim() || Texts.get("prompt.None")
        openHeight: 235
        hasOk: true
        hasClear: true
        onCleared: picker.clear()

        DateSpinner {
            id: wheels
            objectName: "dateSpinner"
            anchors.fill: parent
        }
    }
}
