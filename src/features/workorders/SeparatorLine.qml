import QtQuick
import Vadezod.Ui

// The short line between two buttons of a bar.
Rectangle {
    implicitWidth: 1
    implicitHeight: 20
    color: Theme.border
}
