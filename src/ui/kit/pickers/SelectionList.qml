import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

SelectionListBase {
    id: picker

    // With it the row shows `title` above the choice; without, the choice alone.
    property bool useSubtitle: false
    // False hides the first row, which usually means "no choice", from the subtitle.
    property bool showDefaultSubtitle: true
    property bool useClearButton: false
    property alias wrapMode: frame.wrapMode

    implicitWidth: frame.implicitWidth
    implicitHeight: frame.implicitHeight
    enabled: count > 0
    list: wheel
    Layout.fillWidth: true

    PickerFrame {
        id: frame

        readonly property bool showsChoice: hasWheels && (picker.showDefaultSubtitle || picker.selectedIndex > 0)

        picker: picker
        title: picker.useSubtitle ? picker.title : picker.selectedText
        subtitle: picker.useSubtitle && showsChoice ? picker.selectedText : ""
        openHeight: hasWheels ? (hasOk || hasClear ? 235 : 195) : picker.useSubtitle ? 50 : 40
        hasWheels: picker.count > 0
        hasOk: picker.confirmSelection
        hasCancel: picker.confirmSelection && !picker.useClearButton
        hasClear: picker.useClearButton
        onCleared: picker.clear()

        VZSpinnerList {
            id: wheel
            objectName: "list"
            anchors.fill: parent
        }
    }

    Label {
        objectName: "emptyLabel"
        anchors.centerIn: parent
        visible: frame.expanded && !frame.hasWheels
        text: picker.selectedText
        color: Theme.secondaryText
    }
}
