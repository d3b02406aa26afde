pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// Shows the rows of InfoRows.h, each name above its value. Those with a link can be tapped.
ColumnLayout {
    id: list

    property alias rows: repeater.model

    signal linkTapped(url url)

    spacing: 0

    Repeater {
        id: repeater

        ItemRenderer {
            id: row

            required property var modelData

            enabled: modelData.url.toString() !== ""
            horizontalPadding: Theme.space
            verticalPadding: 6
            Layout.fillWidth: true
            Accessible.name: modelData.name
            Accessible.description: modelData.value
            onClicked: list.linkTapped(modelData.url)

            background: Rectangle { visible: row.down; color: Theme.pressed }
            contentItem: ColumnLayout {
                spacing: 2

                Label { text: row.modelData.name; color: Theme.secondaryText; font.pixelSize: Theme.fontSmall }

                Label {
                    text: row.modelData.value
                    color: row.enabled ? Theme.primaryText : Theme.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
            }
        }
    }
}
