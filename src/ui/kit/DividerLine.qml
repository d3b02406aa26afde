import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// The line between the parts of a form, as wide as what it is in.
Rectangle {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 1
    color: Theme.divider
    Layout.fillWidth: true
    Layout.preferredWidth: 0
}
