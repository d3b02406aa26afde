import QtQuick
import Vadezod.Ui

// The dark ground of a screen that shows one picture by itself. Declare the picture inside it.
Rectangle {
    anchors.fill: parent
    color: Theme.darkroom
}
