import QtQuick
import Vadezod.Ui

// What it declares fills the panel, which is as high as the window.
DrawerBase {
    id: drawer

    default property alias content: panel.data
    property alias color: panel.color
    // Whether a drag from the edge of the view opens it. Bind it to refuse that for a while.
    property bool enableSlideToOpen: false
    readonly property real uncovered: Math.round(offset)

    width: ScreenFacts.windowSize.width
    height: ScreenFacts.windowSize.height
    panelWidth: Math.round(0.9 * width)
    edge: edgeArea
    cover: coverArea

    Item {
        id: opening
        x: drawer.openFromRight ? drawer.width - width : 0
        width: drawer.uncovered
        height: drawer.height
        clip: true

        InputShield { anchors.fill: parent }

        Rectangle {
            id: panel
            objectName: "drawerContent"
            x: drawer.openFromRight ? opening.width - width : 0
            width: drawer.panelWidth
            height: drawer.height
            color: Theme.surface
        }

        EdgeShadow {
            x: drawer.openFromRight ? 0 : opening.width - width
            height: parent.height
            rotation: drawer.openFromRight ? 0 : 180
        }
    }

    Rectangle {
        anchors.fill: coverArea
        color: Theme.lightScrim
        opacity: drawer.offset / Math.max(1, drawer.panelWidth)

        InputShield { anchors.fill: parent }
    }

    DragArea {
        id: coverArea
        objectName: "drawerCover"
        x: drawer.openFromRight ? 0 : drawer.uncovered
        width: drawer.width - drawer.uncovered
        height: drawer.height
        Accessible.role: Accessible.Button
        Accessible.name: Texts.get("prompt.Close")
        Accessible.onPressAction: drawer.closeDrawer()
    }

    DragArea {
        id: edgeArea
        parent: drawer.view
        x: drawer.openFromRight && parent ? parent.width - width : 0
        z: 1
        width: 15
        height: parent ? parent.height : 0
        visible: drawer.enableSlideToOpen && drawer.view !== null && drawer.view.active
    }
}
