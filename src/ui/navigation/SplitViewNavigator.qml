import QtQuick
import Vadezod.Ui

SplitViewNavigatorBase {
    id: split

    property real leftWidth: 360

    leftNavigator: leftPane
    rightNavigator: rightPane

    // Shows through the gap between the panes as their divider.
    Rectangle {
        anchors.fill: parent
        color: Theme.border
    }

    ViewNavigator {
        id: leftPane
        objectName: "leftNavigator"
        width: split.leftWidth
        height: split.height
        visible: !ScreenFacts.isPortrait
    }

    ViewNavigator {
        id: rightPane
        objectName: "rightNavigator"
        x: ScreenFacts.isPortrait ? 0 : split.leftWidth + 1
        width: split.width - x
        height: split.height
    }
}
