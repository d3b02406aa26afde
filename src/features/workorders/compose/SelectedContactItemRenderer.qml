import QtQuick
import Vadezod.Ui

// The name of a chosen recipient.
Item {
    id: row

    required property string modelData

    width: ListView.view ? ListView.view.width : 0
    height: 32

    Icon {
        id: glyph
        x: 10
        height: row.height
        text: IconText.person
        size: Theme.iconSizeSmall
        color: Theme.secondaryText
    }

    Label {
        x: glyph.x + glyph.width + Theme.spaceSmall
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - x - Theme.spaceMedium
        text: row.modelData
    }
}
