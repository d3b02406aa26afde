import QtQuick
import Vadezod.Ui

// A white tab with a bar under it while it is selected.
SelectableButton {
    id: tab

    property color selectedColor: Theme.primary

    variant: Button.Plain
    color: selected ? Theme.primaryText : Theme.secondaryText
    horizontalPadding: 20
    Accessible.role: Accessible.PageTab

    background: Rectangle {
        color: tab.visualFocus ? Theme.primaryTint : Theme.surface

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: tab.selected && tab.enabled ? 3 : 1
            color: tab.selected && tab.enabled ? tab.selectedColor : Theme.tabRule
        }
    }
}
