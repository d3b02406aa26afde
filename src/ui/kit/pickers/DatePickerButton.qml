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

        readonly property string moment: picker.displayMode === "time" ? Texts.shortTime(picker.selectedDate)
                                       : picker.displayMode === "date" ? Texts.mediumDate(picker.selectedDate)
                                       : Texts.mediumDateTime(picker.selectedDate)

        picker: picker
        title: picker.title
        subtitle: moment || Texts.get("prompt.None")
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
