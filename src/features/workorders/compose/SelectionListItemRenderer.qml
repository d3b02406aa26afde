import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A check row. It only shows `selected`: flip the record on `clicked`.
ItemRenderer {
    id: row

    property bool selected
    property bool locked
    property real glyphOpacity: 1

    showsPress: !locked
    Accessible.role: Accessible.CheckBox
    Accessible.checked: selected
    contentItem: RowLayout {
        spacing: Theme.spaceMedium

        Icon {
            text: row.selected ? IconText.checkbox : IconText.checkboxOutline
            color: row.selected && !row.locked ? Theme.primary : Theme.secondaryText
            opacity: row.glyphOpacity
        }

        Label { text: row.text; Layout.fillWidth: true; Accessible.ignored: true }
    }
}
