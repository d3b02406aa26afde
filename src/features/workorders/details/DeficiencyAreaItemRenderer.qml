import QtQuick
import Vadezod.Ui

// The title of an area, above its deficiencies.
Rectangle {
    id: area

    property alias text: title.text
    // How far its tint reaches up, with rounded corners: the first row of a card fills the card's rounded top, and
    // its title keeps the same room above as below.
    property real topBleed

    height: title.height
    color: Theme.primaryTint

    Rectangle {
        z: -1
        y: -area.topBleed
        width: area.width
        height: 2 * area.topBleed
        visible: area.topBleed > 0
        radius: area.topBleed
        color: area.color
    }

    Label {
        id: title
        width: parent.width
        padding: 10
        topPadding: Math.max(0, padding - area.topBleed)
        color: Theme.primaryDark
        wrapMode: Text.Wrap
        font.bold: true
        Accessible.role: Accessible.Heading
    }
}
