import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A card. It lays out what it declares as a ColumnLayout does.
Item {
    id: container

    default property alias content: contentGroup.data
    property alias spacing: contentGroup.spacing
    property alias color: card.color
    property real padding: 0
    property real paddingLeft: padding
    property real paddingTop: padding
    property real paddingRight: padding
    property real paddingBottom: padding
    // What stands above the card, on the screen's background.
    property alias header: headerGroup.data
    property alias headerHeight: headerGroup.height

    implicitWidth: contentGroup.implicitWidth + paddingLeft + paddingRight
    implicitHeight: headerHeight + contentGroup.implicitHeight + paddingTop + paddingBottom
    Layout.fillWidth: true

    Rectangle {
        id: card
        objectName: "card"
        anchors.fill: parent
        anchors.topMargin: container.headerHeight
        radius: Theme.radius
        color: Theme.surface

        Shadow {}

        ColumnLayout {
            id: contentGroup
            anchors.fill: parent
            anchors.leftMargin: container.paddingLeft
            anchors.topMargin: container.paddingTop
            anchors.rightMargin: container.paddingRight
            anchors.bottomMargin: container.paddingBottom
            spacing: Theme.spaceMedium
        }
    }

    Item { id: headerGroup; width: parent.width }
}
