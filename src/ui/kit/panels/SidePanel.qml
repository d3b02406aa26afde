import QtQuick
import Vadezod.Ui

// What it declares fills the panel, below a heading if it has a `title`.
SidePanelBase {
    id: root

    default property alias content: body.data
    property string title
    // The buttons at the end of the heading, such as Done.
    property alias actions: actionGroup.data
    property alias openFromRight: phoneDrawer.openFromRight
    property bool enableSlideToOpen: false
    property alias calloutWidth: tabletCallout.bodyWidth
    property alias calloutHeight: tabletCallout.bodyHeight
    property alias calloutBackKey: tabletCallout.backKey

    drawer: phoneDrawer
    callout: tabletCallout

    Drawer {
        id: phoneDrawer
        enableSlideToOpen: root.enableSlideToOpen && !ScreenFacts.isTablet

        Item { id: drawerSlot; anchors.fill: parent; anchors.topMargin: ScreenFacts.drawerTopPadding }
    }

    Callout {
        id: tabletCallout
        bodyWidth: 360
        bodyHeight: 480

        Item { id: calloutSlot; anchors.fill: parent }
    }

    Item {
        parent: ScreenFacts.isTablet ? calloutSlot : drawerSlot
        anchors.fill: parent

        Item {
            id: heading
            width: parent.width
            height: root.title === "" ? 0 : Theme.actionBarHeight
            visible: height > 0

            Label {
                objectName: "panelTitle"
                x: Theme.space
                anchors.verticalCenter: parent.verticalCenter
                width: actionGroup.x - x - Theme.spaceSmall
                text: root.title
                font.pixelSize: Theme.fontTitle
                font.bold: true
                Accessible.role: Accessible.Heading
            }

            Row {
                id: actionGroup
                x: parent.width - width - Theme.spaceTiny
                anchors.verticalCenter: parent.verticalCenter
            }

            DividerLine { anchors.bottom: parent.bottom }
        }

        Item {
            id: body
            anchors.fill: parent
            anchors.topMargin: heading.height
        }
    }
}
