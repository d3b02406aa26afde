import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A check box that is a whole row, in line with the pickers around it.
CheckBox {
    horizontalPadding: Theme.space
    spacing: Theme.spaceMedium
    wrapMode: Text.Wrap
    Layout.fillWidth: true
}
