pragma ComponentBehavior: Bound
import QtQuick
import Vadezod.Inspection
import Vadezod.Ui

// The filter's choices in one line that scrolls sideways. Without any it takes no room.
Rectangle {
    id: strip

    property alias model: crumbs.model

    signal deleteClicked(int row)

    objectName: "breadcrumbStrip"
    height: visible ? Theme.touchTarget : 0
    visible: crumbs.count > 0
    color: Theme.surface

    Flickable {
        anchors.fill: parent
        contentWidth: line.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: line
            leftPadding: Math.max(Theme.spaceMedium, (strip.width - Theme.cardWidth) / 2)
            rightPadding: Theme.spaceMedium
            spacing: Theme.spaceSmall

            Repeater {
                id: crumbs

                BreadcrumbItem {
                    required property int index
                    required label
                    required glyph

                    onDeleteClicked: strip.deleteClicked(index)
                }
            }
        }
    }

    DividerLine { anchors.bottom: parent.bottom }
}
