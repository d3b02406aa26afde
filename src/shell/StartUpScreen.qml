import QtQuick
import Vadezod.Ui

View {
    Splash { anchors.fill: parent }
}
