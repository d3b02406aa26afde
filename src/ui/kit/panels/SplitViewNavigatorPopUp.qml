import QtQuick
import Vadezod.Ui

// Slides the list pane of a split view in from the left edge.
PopUp {
    id: popUp

    property real paneWidth
    readonly property alias pane: pane
    property real slide: isOpen ? 1 : 0

    panel: pane
    closesOnPressOutside: true
    closesWithAll: false
    openDuration: 0
    closeDuration: 350

    // The curve rests for the first 50 ms.
    Behavior on slide {
        NumberAnimation {
            duration: popUp.closeDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: [0.05, 0, 0.1, 0, 1 / 7, 0, 0.4, 0.3, 0.5, 1, 1, 1]
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.lightScrim
        opacity: popUp.slide
    }

    Item {
        id: pane
        x: Math.round((popUp.slide - 1) * width)
        width: popUp.paneWidth > 0 ? popUp.paneWidth : 0.4 * popUp.width
        height: popUp.height
    }

    EdgeShadow {
        anchors.left: pane.right
        height: pane.height
        opacity: popUp.slide
    }
}
