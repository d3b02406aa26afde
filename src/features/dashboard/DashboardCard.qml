import QtQuick
import QtQuick.Layouts
import Vadezod.Ui

// A large button, a strip of tiles and a shortcut. The cards share their space equally.
ShadowContainer {
    id: card

    property alias button: button
    property alias strip: strip
    property alias shortcut: shortcut
    property alias emptyText: emptyLabel.text

    spacing: 0
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1

    ButtonWithIconLabel {
        id: button
        vertical: true
        color: Theme.primaryTint
        labelColor: Theme.primaryDark
        bottomLeftRadius: 0
        bottomRightRadius: 0
        iconSize: Math.max(1, card.height / 3.5)
        font.pixelSize: Math.max(card.height / 20, 14)
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 0
    }

    ListView {
        id: strip
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        clip: true
        Layout.fillWidth: true
        Layout.preferredHeight: ScreenFacts.isTablet ? 104 : 76
        Accessible.role: Accessible.List

        Label {
            id: emptyLabel
            anchors.fill: parent
            anchors.margins: Theme.spaceMedium
            visible: strip.count === 0
            color: Theme.secondaryText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.fontSmall
        }
    }

    DividerLine {}

    Button {
        id: shortcut
        variant: Button.Plain
        spacing: Theme.spaceSmall
        topLeftRadius: 0
        topRightRadius: 0
        Layout.fillWidth: true
    }
}
