import QtQuick
import Vadezod.Ui

SplitViewNavigatorBase {
    id: split

    property real leftWidth: 360
    readonly property bool isPortrait: ScreenFacts.isPortrait
    readonly property bool isPaneInPopUp: isPortrait && popUp.visible

    leftNavigator: leftPane
    rightNavigator: rightPane
    viewNavigatorPopUp: popUp
    coveredWidth: isPaneInPopUp ? Math.max(0, popUp.pane.x + popUp.pane.width) : 0
    onIsPortraitChanged: popUp.close()
    onVisibleChanged: if (!visible) popUp.close()

    // Shows through the gap between the panes as their divider.
    Rectangle {
        anchors.fill: parent
        color: Theme.border
    }

    ViewNavigator {
        id: leftPane
        objectName: "leftNavigator"
        parent: split.isPaneInPopUp ? popUp.pane : split
        width: split.isPaneInPopUp ? popUp.pane.width : split.leftWidth
        height: split.isPaneInPopUp ? popUp.pane.height : split.height
        visible: !split.isPortrait || split.isPaneInPopUp
    }

    ViewNavigator {
        id: rightPane
        objectName: "rightNavigator"
        x: split.isPortrait ? 0 : split.leftWidth + 1
        width: split.width - x
        height: split.height
    }

    SplitViewNavigatorPopUp {
        id: popUp
        objectName: "viewNavigatorPopUp"
        paneWidth: split.leftWidth
        opacity: split.isPortrait ? 1 : 0
    }
}
