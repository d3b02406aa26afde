import QtQuick
import Vadezod.Ui

Rectangle {
    anchors.fill: parent
    z: -1
    color: Theme.background
}
