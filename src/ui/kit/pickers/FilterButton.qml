import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

FilterButtonBase {
    id: button

    property alias title: row.title
    property alias icon: row.glyph
    property bool showDisclosure: true

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    Layout.fillWidth: true

    PickerRow {
        id: row
        anchors.fill: parent
        subtitle: button.selectedText
        mark: button.showDisclosure ? IconText.disclosure : ""
        onClicked: button.clicked()
    }
}
